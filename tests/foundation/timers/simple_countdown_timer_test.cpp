/*
 * Runs SimpleCountdownTimer components frame by frame and checks the time left, the readout and
 * the number of expiries. The fixture counts expiries of all its timers in one number, so a test
 * with two timers, or with a restarted one, can tell that just one countdown ended. Callback lists
 * are tested through a small component that receives them by message name. Times are compared with
 * a tolerance where the countdown moves by whole frames, and exactly where it must not move at
 * all.
 */
#include "foundation/timers/simple_countdown_timer.h"

#include "tests/foundation/foundation_test.h"

namespace foundation_testing {
namespace {

// The callback lists reach it through its messages.
class Counter : public engine::Behaviour {
  ENGINE_COMPONENT(Counter)

 public:
  int ticks = 0;
  int timeUps = 0;
  void Tick() { ++ticks; }
  void TimeUp() { ++timeUps; }

 private:
  static void RegisterMembers(engine::MemberTable& table) {
    // The names must match the callbackMethod texts in the callback test, since the triggers find
    // the methods by these strings.
    table.RegisterMessage("Tick", &Counter::Tick);
    table.RegisterMessage("TimeUp", &Counter::TimeUp);
  }
};

class SimpleCountdownTimerTest : public FoundationTest {
 protected:
  // Counting starts on the enable, so the settings go in while the object is inactive.
  SimpleCountdownTimer& CreateTimer(float seconds, const std::function<void(SimpleCountdownTimer&)>& setup = {}) {
    engine::SceneObject& object = engine::CreateObject("Timer");
    object.SetActive(false);
    auto& timer = object.AddComponent<SimpleCountdownTimer>();
    timer.quickTimerSeconds = seconds;
    timer.eventTimerExpired.Bind([this] { ++expired; });
    if (setup) setup(timer);
    object.SetActive(true);
    return timer;
  }

  int expired = 0;
};

// Placeholder 0 is minutes, 1 seconds and 2 tenths. Minutes and seconds come with two digits
// whether or not the format asks for it, so 125.3 reads 02:05.3. Tenths are cut (0.96 shows .9),
// hours are dropped (3725 shows 02:05), and a negative time shows zero.
TEST_F(SimpleCountdownTimerTest, TheRemainingTimeShowsMinutesSecondsAndTenths) {
  auto& timer = CreateTimer(0.0f);
  struct Case {
    float seconds;
    const char* format;
    const char* shown;
  };
  const Case cases[] = {
      {125.3f, "{0:0}:{1:00}.{2:0}", "02:05.3"},
      {65.05f, "{0:0}:{1:00}.{2:0}", "01:05.0"},
      {9.5f, "{0:0}:{1:00}.{2:0}", "00:09.5"},
      {3725.0f, "{0}:{1}.{2}", "02:05.0"},
      {0.96f, "{1}.{2}", "00.9"},
      {59.9996f, "{0}:{1}.{2}", "01:00.0"},
      {-0.01f, "{0}:{1}.{2}", "00:00.0"},
  };
  for (const Case& c : cases) {
    timer.timer.secondsRemaining = c.seconds;
    EXPECT_EQ(timer.RemainingTimeString(c.format), c.shown) << c.seconds;
  }
}

// Three seconds at double speed last 1.5. After 1.4 seconds 3 - 2.8 = 0.2 is left, and 0.2 seconds
// later the timer has passed zero and expired.
TEST_F(SimpleCountdownTimerTest, TheMultiplierSpeedsTheCountdownAndExpiryFollowsOneFrameAfterZero) {
  auto& timer = CreateTimer(3.0f, [](SimpleCountdownTimer& t) { t.timeSpeedMultiplier = 2.0f; });
  runtime.AdvanceSeconds(1.4);
  EXPECT_EQ(expired, 0);
  EXPECT_NEAR(timer.RemainingSeconds(), 0.2f, 0.05f);
  runtime.AdvanceSeconds(0.2);
  EXPECT_EQ(expired, 1);
  EXPECT_LE(timer.RemainingSeconds(), 0.0f);
  runtime.AdvanceSeconds(1.0);
  EXPECT_EQ(expired, 1) << "the countdown ends with its expiry";
}

// With the time scale at 0 the first timer keeps exactly its full second while the second runs
// out, so the shared count of 1 can only be the unscaled one.
TEST_F(SimpleCountdownTimerTest, UnscaledTimeCountsWhileTheGameStandsStill) {
  engine::Time::SetTimeScale(0.0f);
  auto& game = CreateTimer(1.0f);
  auto& real = CreateTimer(1.0f, [](SimpleCountdownTimer& t) { t.useUnscaledTime = true; });
  runtime.AdvanceSeconds(1.2);
  EXPECT_EQ(game.RemainingSeconds(), 1.0f);
  EXPECT_LE(real.RemainingSeconds(), 0.0f);
  EXPECT_EQ(expired, 1);
}

TEST_F(SimpleCountdownTimerTest, KillTimerExpiresOnTheNextFrameWithoutACountdownCallback) {
  auto& timer = CreateTimer(10.0f);
  auto& counter = engine::CreateObject("Counter").AddComponent<Counter>();
  // Added beside the fixture's own handler. It checks the order from inside the event, when the
  // time-up callbacks must not have run yet.
  timer.eventTimerExpired.AddListener([&] { EXPECT_EQ(counter.timeUps, 0) << "the event comes before the callbacks"; });
  CallbackTrigger tick{counter, "Tick", {}, {}, "", "", "", true};
  CallbackTrigger timeUp = tick;
  timeUp.callbackMethod = "TimeUp";
  // The lists are filled after the timer was enabled, so the three ticks below come from the three
  // stepped frames alone.
  timer.countdownCallbacks = {tick};
  timer.timeUpCallbacks = {timeUp};

  runtime.StepFrames(3);
  EXPECT_EQ(counter.ticks, 3);
  // Ends a timer with nearly all of its 10 seconds left. The next frame expires it and skips the
  // tick, so ticks stays at 3.
  timer.KillTimer();
  runtime.Step();
  EXPECT_EQ(counter.ticks, 3);
  EXPECT_EQ(expired, 1);
  EXPECT_EQ(counter.timeUps, 1);
  runtime.StepFrames(3);
  EXPECT_EQ(counter.timeUps, 1);
}

TEST_F(SimpleCountdownTimerTest, APausedTimerKeepsItsTime) {
  auto& timer = CreateTimer(5.0f);
  runtime.AdvanceSeconds(1.0);
  timer.PauseTimer();
  const float held = timer.RemainingSeconds();
  runtime.AdvanceSeconds(2.0);
  // Exact, because a paused countdown must not touch the value; after unpausing, a tolerance
  // allows for the length of a frame.
  EXPECT_EQ(timer.RemainingSeconds(), held);
  timer.UnpauseTimer();
  runtime.AdvanceSeconds(1.0);
  EXPECT_NEAR(timer.RemainingSeconds(), held - 1.0f, 0.02f);
}

// Adding time leaves the full length alone: 5 + 10 gives 15 seconds, which is 3 times the length
// and a quarter of a minute. Taking 14.5 off leaves 0.5, gone within the next 0.6 seconds.
TEST_F(SimpleCountdownTimerTest, AddedTimeExtendsTheCountdownAndThePercentCanPassOne) {
  auto& timer = CreateTimer(5.0f);
  timer.timer.AddTime(10.0f);
  EXPECT_FLOAT_EQ(timer.RemainingSeconds(), 15.0f);
  EXPECT_FLOAT_EQ(timer.RemainingTimerPercent(), 3.0f);
  EXPECT_FLOAT_EQ(timer.timer.minutesRemaining(), 0.25f);
  timer.timer.AddTime(-14.5f);
  runtime.AdvanceSeconds(0.6);
  EXPECT_EQ(expired, 1);
}

TEST_F(SimpleCountdownTimerTest, EachEnableAndRestartBeginsOneFreshCountdown) {
  auto& timer = CreateTimer(2.0f);
  runtime.AdvanceSeconds(1.0);
  timer.SetEnabled(false);
  timer.SetEnabled(true);
  EXPECT_NEAR(timer.RemainingSeconds(), 2.0f, 0.02f) << "its first step runs at once";
  runtime.AdvanceSeconds(1.0);
  EXPECT_NEAR(timer.RemainingSeconds(), 1.0f, 0.02f) << "one countdown at a time";

  timer.RestartTimer();
  EXPECT_NEAR(timer.RemainingSeconds(), 2.0f, 0.02f) << "its first step runs at once";
  // Outlasts the restarted 2 seconds. Had an earlier countdown survived the enable or the restart,
  // the time would have dropped faster or the count passed 1.
  runtime.AdvanceSeconds(2.1);
  EXPECT_EQ(expired, 1);
}

}  // namespace
}  // namespace foundation_testing
