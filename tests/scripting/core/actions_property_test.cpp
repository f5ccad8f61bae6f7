#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/math/random.h"
#include "scripting/core/actions.h"
#include "tests/scripting/action_doubles.h"
#include "tests/scripting/scripting_test.h"

namespace {

using scripting_test::AddAction;
using scripting_test::Journal;
using Velmora::Core::Actions;
using Velmora::Core::AnyValue;

class Host final : public engine::Behaviour {
  ENGINE_COMPONENT(Host)
};

class ActionsPropertyTest : public scripting_test::ScriptingTest {
 protected:
  ActionsPropertyTest() { runtime.SetFrameStep(0.1); }

  static AnyValue RandomYield() {
    const std::vector<AnyValue> choices{0, -1, 1, 2, INT_MIN, 100, AnyValue(), 1.5f, engine::Seconds(0.2f)};
    return choices[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(choices.size())))];
  }
  // Up to seven entries: instant notes, timed actions yielding one to three random values, and
  // now and then a missing entry.
  Actions& RandomList(int trial) {
    Actions& actions = scripting_test::ActionsOn(engine::CreateObject("List " + std::to_string(trial)));
    const int count = engine::Random::Range(0, 8);
    for (int i = 0; i < count; ++i) {
      const int kind = engine::Random::Range(0, 5);
      if (kind == 0) {
        actions.actionsList->actions.emplace_back();
      } else if (kind < 3) {
        AddAction<scripting_test::Note>(actions, journal, std::to_string(i));
      } else {
        std::vector<AnyValue> yields(static_cast<std::size_t>(engine::Random::Range(1, 4)));
        for (AnyValue& value : yields) value = RandomYield();
        AddAction<scripting_test::Yields>(actions, journal, std::to_string(i)).runs = {yields};
      }
    }
    return actions;
  }

  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

// Random lists, and between frames random starts (through the component, through the list, as a
// routine), cancels and stops: a list never runs two actions at once, a run calls its completion
// at most once, and every run ends once nothing starts it again.
TEST_F(ActionsPropertyTest, AListRunsOnceAtATimeAndCompletesEachRunAtMostOnce) {
  Host& host = engine::CreateObject("Host").AddComponent<Host>();
  for (int trial = 0; trial < 60; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    Actions& actions = RandomList(trial);
    Velmora::Core::IActionsList& list = *actions.actionsList;
    int starts = 0;
    int completions = 0;
    actions.onFinish.AddListener([&] { ++completions; });
    auto count = [&completions] { ++completions; };

    for (int frame = 0; frame < 40; ++frame) {
      switch (engine::Random::Range(0, 8)) {
        case 0:
          starts += actions.Execute() ? 1 : 0;
          break;
        case 1:
          starts += list.Execute({}, count, {}) ? 1 : 0;
          break;
        case 2:
          if (!list.isExecuting()) ++starts;
          host.StartRoutine(list.ExecuteCoroutine({}, count, {}));
          break;
        case 3:
          list.Cancel();
          break;
        case 4:
          actions.Stop();
          break;
        default:
          break;
      }
      ASSERT_LE(completions, starts);
      ASSERT_LE(starts - completions, 1);
      ASSERT_EQ(list.isExecuting(), starts - completions == 1);
      runtime.Step();
    }
    list.Cancel();
    runtime.StepFrames(10);

    EXPECT_EQ(completions, starts);
    EXPECT_FALSE(list.isExecuting());
    EXPECT_EQ(list.executingIndex(), -1);
    EXPECT_EQ(journal->overlaps, 0);
  }
}

}  // namespace
