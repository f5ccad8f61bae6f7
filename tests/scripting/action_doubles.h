#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "scripting/core/action_routine.h"
#include "scripting/core/actions.h"
#include "scripting/core/i_action.h"
#include "scripting/core/i_actions_list.h"

namespace scripting_test {

// What the actions of a test did, in order, with the frame of each entry.
struct Journal {
  struct Entry {
    std::string what;
    int frame;
    bool operator==(const Entry&) const = default;
  };
  std::vector<Entry> entries;
  // Timed routines of the journal's actions running now, and how often an action began while
  // one ran (two runs of one list at once).
  int running = 0;
  int overlaps = 0;

  void Add(std::string what) { entries.push_back({std::move(what), engine::Time::frameCount()}); }
  // "what@frame, ..." with frames counted from `start`.
  std::string Timeline(int start) const {
    std::string text;
    for (const Entry& entry : entries) {
      text += (text.empty() ? "" : ", ") + entry.what + "@" + std::to_string(entry.frame - start);
    }
    return text;
  }
  std::vector<std::string> What() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries) names.push_back(entry.what);
    return names;
  }
};

// An instant action: notes its label.
class Note final : public Velmora::Core::IAction {
  ENGINE_COMPONENT(Note)

 public:
  std::shared_ptr<Journal> journal;
  std::string label;

 protected:
  bool RunInstant(const Velmora::Core::Target&, Velmora::Core::ActionArray, int) override {
    if (journal->running > 0) ++journal->overlaps;
    journal->Add(label);
    return true;
  }
};

// An instant action: notes its label and how many parameters it was given.
class NoteParameters final : public Velmora::Core::IAction {
  ENGINE_COMPONENT(NoteParameters)

 public:
  std::shared_ptr<Journal> journal;
  std::string label;

 protected:
  bool RunInstantWithParameters(const Velmora::Core::Target&, Velmora::Core::ActionArray, int,
                                const Velmora::Core::Parameters& parameters) override {
    journal->Add(label + " " + std::to_string(parameters.size()));
    return true;
  }
};

// A timed action: notes its label, then yields each value of its run's row of `runs` in turn (one
// frame apart, or as long as a yielded wait asks; the last row serves every later run), noting
// "<label> end" when its routine ends. Stop() notes itself and ends a wait in progress.
class Yields final : public Velmora::Core::IAction {
  ENGINE_COMPONENT(Yields)

 public:
  std::shared_ptr<Journal> journal;
  std::string label;
  std::vector<std::vector<Velmora::Core::AnyValue>> runs{{0}};
  int runCount = 0;
  // Waits this long in game seconds first (unless stopped), when above 0.
  float waitSeconds = 0;
  bool stopped = false;

  void Stop() override {
    journal->Add(label + " stop");
    stopped = true;
  }

 protected:
  Velmora::Core::ActionRoutine RunTimed(Velmora::Core::Target, Velmora::Core::ActionArray, int) override {
    if (journal->running++ > 0) ++journal->overlaps;
    journal->Add(label);
    stopped = false;
    if (waitSeconds > 0) {
      const float until = engine::Time::time() + waitSeconds;
      co_yield engine::Until([this, until] { return stopped || engine::Time::time() >= until; });
    }
    const std::vector<Velmora::Core::AnyValue> yields = runs[std::min<std::size_t>(runCount++, runs.size() - 1)];
    for (const Velmora::Core::AnyValue& value : yields) co_yield value;
    journal->Add(label + " end");
    --journal->running;
  }
};

// Throws from its instant step or from its routine.
class Throws final : public Velmora::Core::IAction {
  ENGINE_COMPONENT(Throws)

 public:
  bool inRoutine = false;

 protected:
  bool RunInstant(const Velmora::Core::Target&, Velmora::Core::ActionArray, int) override {
    if (!inRoutine) throw std::runtime_error("instant failure");
    return false;
  }
  Velmora::Core::ActionRoutine RunTimed(Velmora::Core::Target, Velmora::Core::ActionArray, int) override {
    co_yield 0;
    throw std::runtime_error("routine failure");
  }
};

// The actions of a list, added in order to `object`, which gets an Actions component.
inline Velmora::Core::Actions& ActionsOn(engine::SceneObject& object) {
  return object.AddComponent<Velmora::Core::Actions>();
}

template <class T>
T& AddAction(Velmora::Core::Actions& owner, std::shared_ptr<Journal> journal, std::string label) {
  T& action = owner.sceneObject().AddComponent<T>();
  if constexpr (requires { action.journal; }) {
    action.journal = std::move(journal);
    action.label = std::move(label);
  }
  owner.actionsList->actions.push_back(action);
  return action;
}

}  // namespace scripting_test
