// The action interpreter's costs, each beside the plain engine work it stands for: instant
// actions run by a list against calling them in a plain loop, timed actions against bare engine
// routines with the same wait, and lists waiting in a timed action against bare routines waiting
// on the same condition, at 1,000 items.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/per_item.h"
#include "engine/core/core.h"
#include "scripting/core/actions.h"
#include "scripting/core/i_action.h"

namespace {

using bench::PerItem;
using Velmora::Core::ActionArray;
using Velmora::Core::ActionRoutine;
using Velmora::Core::Actions;
using Velmora::Core::Target;

constexpr std::int64_t kItems = 1000;

class Counts final : public Velmora::Core::IAction {
  ENGINE_COMPONENT(Counts)

 public:
  long runs = 0;

 protected:
  bool RunInstant(const Target&, ActionArray, int) override {
    ++runs;
    return true;
  }
};

// Done a frame after it starts, and then runs again: its yield of -1 repeats it.
class Repeats final : public Velmora::Core::IAction {
  ENGINE_COMPONENT(Repeats)

 protected:
  ActionRoutine RunTimed(Target, ActionArray, int) override { co_yield -1; }
};

// Waits, frame by frame, on a condition that never holds while the benchmark runs.
class WaitsForever final : public Velmora::Core::IAction {
  ENGINE_COMPONENT(WaitsForever)

 public:
  bool released = false;

 protected:
  ActionRoutine RunTimed(Target, ActionArray, int) override {
    co_yield engine::Until([this] { return released; });
    co_yield 0;
  }
};

class Bare final : public engine::Behaviour {
  ENGINE_COMPONENT(Bare)

 public:
  bool released = false;
  engine::Routine OneFrame() { co_await engine::NextFrame(); }
  engine::Routine WaitForever() {
    co_await engine::Until([this] { return released; });
  }
};

// One runtime without fixed steps, so a frame holds only the per-frame passes.
struct Engine {
  engine::LogCapture quiet;
  engine::Runtime runtime;
  Engine() { engine::Time::SetFixedDeltaTime(0.0f); }
};

template <class Action>
Actions& ListOf(std::int64_t count) {
  Actions& actions = engine::CreateObject("List").AddComponent<Actions>();
  for (std::int64_t i = 0; i < count; ++i) {
    actions.actionsList->actions.push_back(actions.sceneObject().AddComponent<Action>());
  }
  return actions;
}

void InstantActionList(benchmark::State& state) {
  Engine engine;
  Actions& actions = ListOf<Counts>(kItems);
  for (auto _ : state) {
    actions.Execute();
    engine.runtime.Step();
  }
  PerItem(state, kItems);
}
BENCHMARK(InstantActionList);

void InstantExecuteLoop(benchmark::State& state) {
  Engine engine;
  Actions& actions = ListOf<Counts>(kItems);
  const std::vector<engine::Ref<Velmora::Core::IAction>>& list = actions.actionsList->actions;
  const Velmora::Core::Parameters parameters;
  const Target target;
  for (auto _ : state) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      benchmark::DoNotOptimize(list[i].get()->InstantExecute(target, list, static_cast<int>(i), parameters));
    }
  }
  PerItem(state, kItems);
}
BENCHMARK(InstantExecuteLoop);

void TimedActions(benchmark::State& state) {
  Engine engine;
  for (std::int64_t i = 0; i < kItems; ++i) ListOf<Repeats>(1).Execute();
  engine.runtime.Step();
  for (auto _ : state) engine.runtime.Step();
  PerItem(state, kItems);
}
BENCHMARK(TimedActions);

void BareRoutinesOneFrame(benchmark::State& state) {
  Engine engine;
  Bare& host = engine::CreateObject("Host").AddComponent<Bare>();
  for (auto _ : state) {
    for (std::int64_t i = 0; i < kItems; ++i) host.StartRoutine(host.OneFrame());
    engine.runtime.Step();
  }
  PerItem(state, kItems);
}
BENCHMARK(BareRoutinesOneFrame);

void ListsWaiting(benchmark::State& state) {
  Engine engine;
  for (std::int64_t i = 0; i < kItems; ++i) ListOf<WaitsForever>(1).Execute();
  engine.runtime.Step();
  for (auto _ : state) engine.runtime.Step();
  PerItem(state, kItems);
}
BENCHMARK(ListsWaiting);

void BareRoutinesWaiting(benchmark::State& state) {
  Engine engine;
  Bare& host = engine::CreateObject("Host").AddComponent<Bare>();
  for (std::int64_t i = 0; i < kItems; ++i) host.StartRoutine(host.WaitForever());
  engine.runtime.Step();
  for (auto _ : state) engine.runtime.Step();
  PerItem(state, kItems);
}
BENCHMARK(BareRoutinesWaiting);

}  // namespace
