/*
 * Drives a QuarnTimer through hand-stepped frames and compares the ordered list of events it
 * raised. The fixture's handlers write each event together with the readout at that moment, so one
 * comparison covers order, count and timing. A timer is configured while its object is inactive
 * and starts counting a frame after activation, so the advanced times leave room for that extra
 * frame. The later tests leave the event list aside and check the readout, the delayed switches
 * and what is destroyed at time up.
 */
#include "foundation/timers/quarn_timer.h"

#include "tests/foundation/foundation_test.h"

namespace foundation_testing {
namespace {

using KORVEX::QuarnTimer;
using ::testing::ElementsAre;

// Quarter-second frames keep the counted time exact.
class QuarnTimerTest : public FoundationTest {
 protected:
  // A quarter is a power of two, so subtracting it from these lengths leaves no rounding error.
  QuarnTimerTest() { runtime.SetFrameStep(0.25); }

  // Counting starts on the enable, so the settings go in while the object is inactive. Each event
  // is recorded with the remaining time it showed.
  QuarnTimer& CreateTimer(float seconds, const std::function<void(QuarnTimer&)>& setup = {}) {
    engine::SceneObject& object = engine::CreateObject("Timer");
    object.SetActive(false);
    auto& timer = object.AddComponent<QuarnTimer>();
    timer.quickTimerSeconds = seconds;
    // The handlers refer to the component itself, not to the local name, so they stay valid after
    // the method returns for as long as the component lives.
    timer.timeStartEvent.Bind([this, &timer] { events.push_back("start " + timer.RemainingTimeString()); });
    timer.countdownEvent.Bind([this, &timer] { events.push_back("tick " + timer.RemainingTimeString()); });
    timer.timeUpEvent.Bind([this, &timer] { events.push_back("up " + timer.RemainingTimeString()); });
    // Calling an empty std::function throws, so the default argument has to be skipped.
    if (setup) setup(timer);
    object.SetActive(true);
    return timer;
  }

  std::vector<std::string> events;
};

// Ten seconds in five parts puts a mark every 2 seconds. Only the inner marks 8, 6, 4 and 2 tick;
// the outer two are the start and the time-up event.
TEST_F(QuarnTimerTest, StartsTicksAtEachInnerMarkAndRunsOut) {
  CreateTimer(10.0f, [](QuarnTimer& t) {
    t.ticksOverTime = 5;
    t.logDebugInfo = true;
  });
  EXPECT_THAT(events, ElementsAre()) << "the start waits one frame";
  runtime.Step();
  EXPECT_THAT(events, ElementsAre("start 0:10.0"));
  runtime.AdvanceSeconds(11.0);
  EXPECT_THAT(events,
              ElementsAre("start 0:10.0", "tick 0:08.0", "tick 0:06.0", "tick 0:04.0", "tick 0:02.0", "up 0:00.0"));
  EXPECT_THAT(log.Texts(engine::LogLevel::Info),
              ElementsAre("Timer.timeStartEvent", "Timer.countdownEvent", "Timer.countdownEvent",
                          "Timer.countdownEvent", "Timer.countdownEvent", "Timer.timeUpEvent"));
}

TEST_F(QuarnTimerTest, WithoutTicksItOnlyStartsAndRunsOutAndTheMultiplierHalvesItsLength) {
  CreateTimer(4.0f, [](QuarnTimer& t) { t.timeSpeedMultiplier = 2.0f; });
  runtime.AdvanceSeconds(1.75);
  EXPECT_THAT(events, ElementsAre("start 0:04.0"));
  runtime.AdvanceSeconds(0.5);
  EXPECT_THAT(events, ElementsAre("start 0:04.0", "up 0:00.0"));
  EXPECT_TRUE(log.Texts(engine::LogLevel::Info).empty()) << "logging is off by default";
}

TEST_F(QuarnTimerTest, ARepeatingTimerStartsEachRoundAfresh) {
  CreateTimer(1.0f, [](QuarnTimer& t) { t.isRepeating = true; });
  // Long enough for two full rounds and the start of a third, but not for the third to run out.
  runtime.AdvanceSeconds(2.75);
  EXPECT_THAT(events, ElementsAre("start 0:01.0", "up 0:00.0", "start 0:01.0", "up 0:00.0", "start 0:01.0"));
}

// Five seconds of pause would outlast the 2 second timer, yet the readout stays full. After
// unpausing, two parts give a single inner mark at 1 second.
TEST_F(QuarnTimerTest, APausedTimerNeitherCountsNorTicks) {
  auto& timer = CreateTimer(2.0f, [](QuarnTimer& t) {
    t.ticksOverTime = 2;
    t.isTimerPaused = true;
  });
  runtime.AdvanceSeconds(5.0);
  EXPECT_EQ(timer.RemainingTimeString(), "0:02.0");
  timer.UnpauseTimer();
  runtime.AdvanceSeconds(2.25);
  EXPECT_THAT(events, ElementsAre("start 0:02.0", "tick 0:01.0", "up 0:00.0"));
}

TEST_F(QuarnTimerTest, ADisableAndEnableWhileRunningLeavesOneCountdown) {
  auto& timer = CreateTimer(2.0f);
  runtime.AdvanceSeconds(1.0);
  timer.SetEnabled(false);
  timer.SetEnabled(true);
  runtime.Step();
  // Enabling again went back to the full 2 seconds, and one frame leaves 1.75, shown with the
  // tenths cut off. A surviving first countdown would take off a second 0.25 in each frame.
  EXPECT_EQ(timer.RemainingTimeString(), "0:01.7");
  runtime.Step();
  EXPECT_EQ(timer.RemainingTimeString(), "0:01.5") << "one step of 0.25 s per frame";
  runtime.AdvanceSeconds(3.0);
  EXPECT_THAT(events, ElementsAre("start 0:02.0", "start 0:02.0", "up 0:00.0"));
}

TEST_F(QuarnTimerTest, AtTimeUpItCanDestroyItselfButNotItsObject) {
  auto& timer = CreateTimer(0.5f, [](QuarnTimer& t) { t.destroyOnTimeUp = true; });
  // Refs turn false when their target is destroyed. The plain reference timer must not be used
  // after the time is advanced, since the component is gone by then.
  const engine::Ref<engine::SceneObject> object = timer.sceneObject();
  const engine::Ref<QuarnTimer> component = timer;
  runtime.AdvanceSeconds(1.0);
  EXPECT_FALSE(component);
  EXPECT_TRUE(object);
}

TEST_F(QuarnTimerTest, TheReadoutShowsMinutesSecondsAndTenthsAndThePercentOfNoLengthIsZero) {
  auto& timer = CreateTimer(0.0f);
  // Tenths are cut rather than rounded (0.96 shows .9), minutes wrap at the hour (3725 s is 62:05
  // and shows 2:05), a value just short of a minute carries over instead of showing 60 seconds,
  // and a negative rest shows as zero.
  const std::pair<float, const char*> cases[] = {
      {75.25f, "1:15.2"}, {3725.0f, "2:05.0"}, {59.9996f, "1:00.0"}, {0.96f, "0:00.9"}, {-0.01f, "0:00.0"},
  };
  for (const auto& [seconds, shown] : cases) {
    timer.timer.secondsRemaining = seconds;
    EXPECT_EQ(timer.RemainingTimeString("{0}"), shown) << seconds;
  }
  EXPECT_EQ(timer.RemainingTimerPercent(), 0.0f);
  // The full length comes first, then the time left: 2.5 of 10 is 0.25.
  timer.timer = {10.0f, 2.5f};
  EXPECT_EQ(timer.RemainingTimerPercent(), 0.25f);
}

TEST_F(QuarnTimerTest, TheObjectIsSwitchedAfterAGameTimeDelay) {
  // A length far beyond the time advanced keeps the timer's own end out of the test.
  auto& timer = CreateTimer(100.0f);
  const engine::Ref<engine::SceneObject> object = timer.sceneObject();
  timer.DisableSceneObject(1.0f);
  runtime.AdvanceSeconds(0.75);
  EXPECT_TRUE(object->activeSelf());
  runtime.AdvanceSeconds(0.5);
  EXPECT_FALSE(object->activeSelf());
}

TEST_F(QuarnTimerTest, ALightBoundToTimeUpGoesOutWhenTheTimeIsUp) {
  auto& light = engine::CreateObject("Lamp").AddComponent<engine::Light>();
  const engine::Ref<engine::Light> lamp = light;
  auto& timer = CreateTimer(
      1.0f, [&](QuarnTimer& created) { created.timeUpEvent.Bind([&created, lamp] { created.DisableLight(lamp); }); });
  runtime.AdvanceSeconds(0.5);
  EXPECT_TRUE(light.enabled());
  runtime.AdvanceSeconds(1.0);
  EXPECT_FALSE(light.enabled());
  timer.EnableLight(lamp);
  EXPECT_TRUE(light.enabled());
}

}  // namespace
}  // namespace foundation_testing
