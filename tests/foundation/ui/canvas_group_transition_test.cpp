/*
 * Runs a canvas group's alpha along a curve and checks the value after each frame, together with
 * the start and completion callbacks. The fixture builds the object inactive, sets the curve,
 * clock and callbacks, and then activates it, which starts the fade. Tests step the runtime and
 * compare the alphas read from the group made last. A run passes through a start frame and a delay
 * frame before it moves, so expected series begin with two zeros unless the start happened inside
 * a call.
 */
#include "foundation/ui/canvas_group_transition.h"

#include <vector>

#include "engine/ui/canvas.h"
#include "foundation/ui/enable_canvas_group_transition.h"
#include "tests/foundation/foundation_test.h"

namespace foundation_testing {
namespace {

class CanvasGroupTransitionTest : public FoundationTest {
 protected:
  // Frames of exactly an eighth of a second, so the half-second fade takes four of them.
  CanvasGroupTransitionTest() { runtime.SetFrameStep(0.125); }

  CanvasGroupTransition& CreateFade(bool useUnscaledTime = true) {
    engine::SceneObject& object = engine::CreateObject("Hud");
    object.SetActive(false);
    group = &object.AddComponent<engine::CanvasGroup>();
    canvas = &object.AddComponent<engine::Canvas>();
    // Switched off here so that a test can see the transition switch it on.
    canvas->SetEnabled(false);
    auto& fade = object.AddComponent<CanvasGroupTransition>();
    fade.alphaCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    fade.useUnscaledTime = useUnscaledTime;
    fade.onTransitionStart.Bind([this] { ++started; });
    fade.onTransitionCompelte.Bind([this] { ++completed; });
    object.SetActive(true);
    return fade;
  }

  std::vector<float> AlphaOverFrames(int frames) {
    std::vector<float> alphas;
    for (int frame = 0; frame < frames; ++frame) {
      runtime.Step();
      alphas.push_back(group->alpha);
    }
    return alphas;
  }

  engine::CanvasGroup* group = nullptr;
  engine::Canvas* canvas = nullptr;
  int started = 0;
  int completed = 0;
};

TEST_F(CanvasGroupTransitionTest, FadesAlongItsCurveInRealTimeEvenWhileTheGameIsPaused) {
  for (const float timeScale : {1.0f, 0.0f}) {
    SCOPED_TRACE(timeScale);
    engine::Time::SetTimeScale(timeScale);
    // The completions are counted per pass, while the starts add up over both passes to the 2
    // checked at the end.
    completed = 0;
    CreateFade();
    // The start, the frame of the (zero) delay, then a quarter per frame.
    EXPECT_EQ(AlphaOverFrames(8), (std::vector<float>{0.0f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(canvas->enabled());
  }
  EXPECT_EQ(started, 2);
}

TEST_F(CanvasGroupTransitionTest, OnGameTimeItStandsStillWhileTheGameIsPaused) {
  engine::Time::SetTimeScale(0.0f);
  CreateFade(/*useUnscaledTime=*/false);
  EXPECT_EQ(AlphaOverFrames(6), std::vector<float>(6, 0.0f));
  engine::Time::SetTimeScale(1.0f);
  // The start and the delay were already over during the pause, so the first frame of running game
  // time moves straight to 0.25.
  EXPECT_EQ(AlphaOverFrames(4), (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
  EXPECT_EQ(completed, 1);
}

TEST_F(CanvasGroupTransitionTest, AnEnableAfterTheStartRunsItFromItsBeginning) {
  CanvasGroupTransition& fade = CreateFade();
  AlphaOverFrames(4);
  EXPECT_EQ(group->alpha, 0.5f);
  // Disabling freezes the alpha at 0.5 and drops the run: it never completes, which is why two
  // starts go with one completion.
  fade.SetEnabled(false);
  EXPECT_EQ(AlphaOverFrames(2), (std::vector<float>{0.5f, 0.5f}));
  auto& switcher = fade.sceneObject().AddComponent<EnableCanvasGroupTransition>();
  switcher.canvasGroupTransition = fade;
  switcher.EnableGroupTransition();
  // The alpha is back at 0 before any frame has run, because the restart happens inside the call.
  // The series below therefore has one leading zero instead of two.
  EXPECT_EQ(group->alpha, 0.0f);
  EXPECT_EQ(AlphaOverFrames(6), (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f}));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(started, 2);
}

TEST_F(CanvasGroupTransitionTest, SetEvalJumpsARunningTransitionToThatFraction) {
  CanvasGroupTransition& fade = CreateFade();
  AlphaOverFrames(2);
  fade.SetEval(0.5f);
  // Half of the half-second fade is 0.25 seconds. The next frame adds 0.125, and 0.375 of 0.5 is
  // the 0.75 expected below.
  EXPECT_EQ(fade.currentTime(), 0.25f);
  // A quarter of a second is left: two frames.
  EXPECT_EQ(AlphaOverFrames(2), (std::vector<float>{0.75f, 1.0f}));
  EXPECT_EQ(completed, 1);
}

TEST_F(CanvasGroupTransitionTest, TakesTheGroupOfItsNearestParent) {
  engine::SceneObject& parent = engine::CreateObject("Menu");
  auto& parentGroup = parent.AddComponent<engine::CanvasGroup>();
  auto& fade = engine::CreateObject("Fade", parent.transform()).AddComponent<CanvasGroupTransition>();
  EXPECT_EQ(fade.canvasGroup.get(), &parentGroup);
}

}  // namespace
}  // namespace foundation_testing
