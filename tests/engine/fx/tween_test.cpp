/*
 * Checks the easing curves as plain functions, then runs tweens inside a test runtime. A value
 * tween reads its start through a getter and writes through a setter, here mostly to a fixture
 * field, so stepping the runtime and reading the field shows its progress. The runtime advances a
 * fixed 0.125 s a frame, which turns frame counts into exact fractions of a duration.
 */
#include "engine/fx/tween.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

TEST(EasingTest, CurvesFollowTheStandardEquations) {
  struct Case {
    Ease ease;
    float t;
    float value;
  };
  // The last two rows sit outside 0 to 1 and pin the clamping: 2 reads as the end value, -1 as the
  // start value.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InSine, 1.0f / 3.0f, 0.1339746f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutCirc, 0.5f, 0.8660254f},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.5f, 0.5f},
      {Ease::OutQuad, 2.0f, 1.0f},
      {Ease::InQuad, -1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.value, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
  }
  // The ends are compared exactly, without a tolerance, so a finished tween lands on its target
  // and not merely near it.
  for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
    EXPECT_EQ(EaseValue(static_cast<Ease>(ease), 0.0f), 0.0f) << ease;
    EXPECT_EQ(EaseValue(static_cast<Ease>(ease), 1.0f), 1.0f) << ease;
  }
}

class TweenTest : public test_support::EngineTest {
 protected:
  // 0.125 is exact in binary, so four frames add up to precisely 0.5 s.
  TweenTest() { runtime.SetFrameStep(0.125); }

  Tween Count(int end, float duration) {
    return Tweens::To([this] { return counted; }, [this](int value) { counted = value; }, end, duration);
  }
  float height = 10.0f;
  int counted = 0;
};

TEST_F(TweenTest, MovesFromTheStartValueWithTheDefaultEaseOnGameTime) {
  Tween tween = Tweens::To([this] { return height; }, [this](float value) { height = value; }, 2.0f, 1.0f);
  runtime.StepFrames(4);
  // OutQuad at half time gives 0.75, so the value is 10 - 8 × 0.75 = 4; it then holds there while
  // the time scale is 0.
  EXPECT_FLOAT_EQ(height, 10.0f - 8.0f * 0.75f);
  Time::SetTimeScale(0.0f);
  runtime.StepFrames(4);
  EXPECT_FLOAT_EQ(height, 4.0f);
  Time::SetTimeScale(1.0f);
  runtime.StepFrames(4);
  EXPECT_EQ(height, 2.0f);
  EXPECT_FALSE(tween.IsActive());  // killed on completion
}

TEST_F(TweenTest, IntegerTweensRoundHalvesAwayFromZero) {
  for (auto [end, halfway] : {std::pair{3, 2}, std::pair{-3, -2}, std::pair{5, 3}}) {
    counted = 0;
    Tween tween = Count(end, 1.0f).SetEase(Ease::Linear);
    runtime.StepFrames(4);  // halfway: 1.5, -1.5, 2.5
    EXPECT_EQ(counted, halfway) << end;
    // Without this the unfinished tween would go on writing the counter during the next pair.
    tween.Kill();
  }
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndRunsTheCompletionOnce) {
  int paid = 0;
  Tween countUp = Count(500, 2.0f).OnComplete([&] { ++paid; });
  runtime.Step();
  EXPECT_TRUE(countUp.IsPlaying());
  countUp.Complete();
  countUp.Complete();
  runtime.StepFrames(20);
  EXPECT_EQ(counted, 500);
  EXPECT_EQ(paid, 1);
  EXPECT_FALSE(countUp.IsActive());
  EXPECT_FALSE(countUp.IsPlaying());

  // Four frames fill the 0.5 s exactly. With auto-kill off the tween stays active once complete,
  // and a further Complete must not run the callback again: one payment from the first tween plus
  // one here makes 2.
  Tween kept = Count(7, 0.5f).SetAutoKill(false).OnComplete([&] { ++paid; });
  runtime.StepFrames(4);
  EXPECT_TRUE(kept.IsActive());
  EXPECT_TRUE(kept.IsComplete());
  kept.Complete();
  EXPECT_EQ(paid, 2);
}

TEST_F(TweenTest, CompletingFromItsOwnUpdateCompletesOnce) {
  const std::pair<const char*, std::function<void(Tween&)>> finishes[] = {
      {"Complete", [](Tween& tween) { tween.Complete(); }},
      {"Kill(true)", [](Tween& tween) { tween.Kill(true); }},
  };
  for (const auto& [label, finish] : finishes) {
    SCOPED_TRACE(label);
    counted = 0;
    int updates = 0;
    int completions = 0;
    Tween tween = Count(10, 1.0f);
    // Finishing from inside the update moves the value to its end and so raises a second update,
    // which calls finish again. That nested call must do nothing, or the completion would repeat
    // or the calls would never end.
    tween.OnUpdate([&] {
      ++updates;
      finish(tween);
    });
    tween.OnComplete([&] { ++completions; });
    runtime.StepFrames(3);
    EXPECT_EQ(counted, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(updates, 2) << "the step's own update, then the completing one";
    EXPECT_FALSE(tween.IsActive());
  }
}

TEST_F(TweenTest, KillStopsWhereItIsUnlessAskedToComplete) {
  Tween first = Count(100, 1.0f).SetEase(Ease::Linear);
  runtime.StepFrames(2);
  first.Kill();
  runtime.StepFrames(10);
  // Two frames are 0.25 s of 1 s, and a quarter of 100 is 25.
  EXPECT_EQ(counted, 25);
  // The handle is dropped at once, yet the tween keeps playing, as the count of 1 shows.
  Count(100, 1.0f);
  EXPECT_EQ(Tweens::TotalPlaying(), 1);
  EXPECT_EQ(Tweens::KillAll(true), 1);
  EXPECT_EQ(counted, 100);
}

TEST_F(TweenTest, DelaysAndDelayedCallsCanRunOnRealTime) {
  std::vector<std::string> calls;
  Tweens::DelayedCall(0.25f, [&] { calls.push_back("game"); });
  Tweens::DelayedCall(0.25f, [&] { calls.push_back("real"); }).SetUpdate(TimeBase::Real);
  Count(8, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear).SetUpdate(TimeBase::Real);
  Time::SetTimeScale(0.0f);
  runtime.StepFrames(4);
  EXPECT_EQ(calls, std::vector<std::string>{"real"});
  // Four real frames use up just the 0.5 s delay; two more cover 0.25 s of the 0.5 s duration,
  // which is half of 8.
  EXPECT_EQ(counted, 0);
  runtime.StepFrames(2);
  EXPECT_EQ(counted, 4);
}

TEST_F(TweenTest, ASetterThatThrowsIsLoggedAndKillsItsTween) {
  Tween broken = Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("reel is gone"); }, 1.0f, 1.0f);
  runtime.StepFrames(3);
  EXPECT_FALSE(broken.IsActive());
  // One message for three frames: the first throw ends the tween, so the setter is not called
  // again.
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Tween: reel is gone"});
}

TEST_F(TweenTest, InitKeepsTheDefaults) {
  Tweens::Init();
  Tweens::Init();
  EXPECT_EQ(static_cast<Ease>(Tweens::defaultEase), Ease::OutQuad);
  EXPECT_TRUE(Tweens::defaultAutoKill);
}

}  // namespace
}  // namespace engine
