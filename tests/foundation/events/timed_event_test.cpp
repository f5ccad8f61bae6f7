/*
 * Drives two components through frames of a quarter second: TimedEvent, which runs its callback
 * after a stretch of game time or a number of frames, and a watcher that reports when its particle
 * systems have stopped. The timer tests share one list to which each callback appends the current
 * time, so its size counts the runs and its values tell when they came.
 */
#include "foundation/events/timed_event.h"

#include <gmock/gmock.h>

#include <vector>

#include "engine/fx/particle_system.h"
#include "tests/foundation/foundation_test.h"

namespace foundation_testing {
namespace {

using KORVEX::Events::TimedEvent;

class TimedEventTest : public FoundationTest {
 protected:
  // Frames of a quarter second.
  TimedEventTest() { runtime.SetFrameStep(0.25); }

  // The callback captures the fixture, so several timers made in one test write to the same list.
  // With activateOnStart left false, nothing runs before StartTimer.
  TimedEvent& CreateTimer(TimedEvent::TimingMode mode, bool activateOnStart = false) {
    engine::SceneObject& object = engine::CreateObject("Timer");
    auto& timer = object.AddComponent<TimedEvent>();
    timer.SetMode(mode);
    timer.SetActivateOnStart(activateOnStart);
    timer.m_onTimeReached.Bind([this] { reachedAt.push_back(engine::Time::time()); });
    return timer;
  }

  std::vector<float> reachedAt;
};

// The first start at 0 s is due at 2 s, the second at 1 s is due at 3 s. A restart that replaced
// the pending run would leave 3 s alone.
TEST_F(TimedEventTest, EachStartAddsOnePendingRunOnGameTime) {
  auto& timer = CreateTimer(TimedEvent::TimingMode::Seconds);
  timer.StartTimer(2.0f);
  runtime.AdvanceSeconds(1.0);
  timer.StartTimer(2.0f);
  runtime.AdvanceSeconds(3.0);
  EXPECT_THAT(reachedAt, ::testing::ElementsAre(2.0f, 3.0f));
}

TEST_F(TimedEventTest, ADisableCancelsEveryPendingRunAndFrameCount) {
  auto& seconds = CreateTimer(TimedEvent::TimingMode::Seconds);
  seconds.StartTimer(2.0f);
  runtime.AdvanceSeconds(1.0);
  seconds.StartTimer(2.0f);
  seconds.SetEnabled(false);
  auto& frames = CreateTimer(TimedEvent::TimingMode::Frames);
  frames.SetFrames(3);
  frames.StartTimer();
  runtime.Step();
  frames.SetEnabled(false);
  // Runs on past every due point: 2 s and 3 s for the first timer, two more frames for the second.
  runtime.AdvanceSeconds(4.0);
  EXPECT_THAT(reachedAt, ::testing::ElementsAre());
}

TEST_F(TimedEventTest, FramesModeCountsFramesAndStartsBeforeTheFirstFrameWhenAsked) {
  auto& three = CreateTimer(TimedEvent::TimingMode::Frames);
  three.m_frames = 3;
  // The 100 s are ignored in this mode; m_frames decides.
  three.StartTimer(100.0f);
  runtime.StepFrames(2);
  EXPECT_TRUE(reachedAt.empty());
  runtime.Step();
  EXPECT_EQ(reachedAt.size(), 1u) << "on the third frame after the start";
  auto& none = CreateTimer(TimedEvent::TimingMode::Frames);
  none.StartTimer();
  EXPECT_EQ(reachedAt.size(), 2u) << "no frames: at once";

  reachedAt.clear();
  engine::SceneObject& object = engine::CreateObject("OnStart");
  // Inactive while it is set up, so the duration and callback are in place before the component
  // starts. Mode and start flag stay at their defaults.
  object.SetActive(false);
  auto& onStart = object.AddComponent<TimedEvent>();
  onStart.SetDuration(0.5f);
  onStart.m_onTimeReached.Bind([this] { reachedAt.push_back(engine::Time::time()); });
  object.SetActive(true);
  const float started = engine::Time::time();
  runtime.AdvanceSeconds(1.0);
  ASSERT_EQ(reachedAt.size(), 1u);
  // The wait begins one frame after activation: 0.25 s plus the duration of 0.5 s gives 0.75 s.
  EXPECT_NEAR(reachedAt[0] - started, 0.75f, 1e-4f) << "started in the first frame's start step";
}

TEST_F(TimedEventTest, TheDestroyBindingRemovesTheGivenObject) {
  auto& timer = CreateTimer(TimedEvent::TimingMode::Seconds);
  engine::SceneObject& doomed = engine::CreateObject("Doomed");
  timer.DestroyTargetObject(doomed);
  runtime.Step();
  EXPECT_FALSE(engine::Find("Doomed"));
}

TEST_F(TimedEventTest, TheStoppedWatcherListsItsOwnSystemsTwice) {
  engine::SceneObject& effect = engine::CreateObject("Effect");
  effect.SetActive(false);
  effect.AddComponent<engine::ParticleSystem>();
  engine::CreateObject("Sparks", effect.transform()).AddComponent<engine::ParticleSystem>();
  auto& watcher = effect.AddComponent<KORVEX::ParticleSystems::ParticleSystemsStoppedEvent>();
  effect.SetActive(true);
  runtime.Step();
  // Two systems exist, but the watcher's own is entered twice: 2 + 1 = 3. Initialize appends
  // without clearing, so a second call makes 6.
  EXPECT_EQ(watcher._particleSystems.size(), 3u);
  watcher.Initialize();
  EXPECT_EQ(watcher._particleSystems.size(), 6u);
}

TEST_F(TimedEventTest, TheStoppedWatcherSpeaksOnceAllItsSystemsHaveStoppedAfterPlaying) {
  engine::SceneObject& effect = engine::CreateObject("Effect");
  effect.SetActive(false);
  auto& flame = effect.AddComponent<engine::ParticleSystem>();
  auto& sparks = engine::CreateObject("Sparks", effect.transform()).AddComponent<engine::ParticleSystem>();
  auto& watcher = effect.AddComponent<KORVEX::ParticleSystems::ParticleSystemsStoppedEvent>();
  int stopped = 0;
  watcher._onAllSystemsStopped.Bind([&] { ++stopped; });
  effect.SetActive(true);
  runtime.StepFrames(2);
  // The false leaves the child system running, which the next check depends on.
  flame.Stop(false, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  runtime.StepFrames(2);
  EXPECT_EQ(stopped, 0) << "the sparks still play";
  engine::Destroy(sparks.sceneObject());
  runtime.StepFrames(2);
  EXPECT_EQ(stopped, 1) << "a destroyed system counts as stopped";
  // Further frames with everything stopped must not report again. Playing once more is what arms
  // the next report.
  runtime.StepFrames(2);
  EXPECT_EQ(stopped, 1);
  flame.Play();
  runtime.StepFrames(2);
  flame.Stop(false, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  runtime.StepFrames(2);
  EXPECT_EQ(stopped, 2);
}

}  // namespace
}  // namespace foundation_testing
