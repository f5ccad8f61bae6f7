/*
 * Checks small camera and interface effects by stepping frames of known length and reading the
 * gain, colour, text or tint they leave behind. The effect tests build their own objects and
 * mostly read the result after a frame, since the components do their work as time passes. The
 * button tests share one fixture, a button with a graphic of its own and one on a child, and read
 * the tints straight after a selection. The time scale belongs to the whole engine, so the test
 * that stops it also sets it back.
 */
#include <gmock/gmock.h>

#include "engine/fx/virtual_camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/camera/virtual_camera_shake.h"
#include "foundation/effects/match_image_alpha.h"
#include "foundation/effects/quarn_button.h"
#include "foundation/effects/text_effects.h"
#include "tests/foundation/foundation_test.h"

namespace foundation_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class SmallEffectsTest : public FoundationTest {
 protected:
  // Frames of an eighth of a second, so half a second is four of them.
  SmallEffectsTest() { runtime.SetFrameStep(0.125); }
};

TEST_F(SmallEffectsTest, AShakeHoldsItsIntensityForItsTimeThenStopsAtOnce) {
  engine::SceneObject& rig = engine::CreateObject("Rig");
  auto& camera = rig.AddComponent<engine::VirtualCamera>();
  auto& shake = rig.AddComponent<KORVEX::VirtualCameraShake>();
  shake.ShakeCamera(2.0f, 0.5f);
  std::vector<float> gains;
  for (int frame = 0; frame < 6; ++frame) {
    runtime.Step();
    gains.push_back(camera.noise.amplitudeGain);
  }
  // After three frames 0.5 − 3 × 0.125 = 0.125 s are left, and the fourth frame uses them up, so
  // the gain falls to 0 there without fading. An eighth is exact in binary, so no rounding can
  // shift the end by a frame.
  EXPECT_THAT(gains, ElementsAre(2.0f, 2.0f, 2.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_FLOAT_EQ(shake.startingIntensity(), 2.0f);
  EXPECT_FLOAT_EQ(shake.shakeTimeTotal(), 0.5f);

  engine::Time::SetTimeScale(0.0f);
  shake.ShakeCamera(3.0f, 0.5f);
  runtime.StepFrames(20);
  EXPECT_FLOAT_EQ(camera.noise.amplitudeGain, 3.0f) << "game time stands still";
  engine::Time::SetTimeScale(1.0f);
  // The shake begun while time stood still has its whole 0.5 s left. Without clearing it, the
  // shake would run out within the next 20 frames and take the new gain with it.
  shake.SetTimer(0.0f);
  shake.SetIntensity(1.5f);
  runtime.StepFrames(20);
  EXPECT_FLOAT_EQ(camera.noise.amplitudeGain, 1.5f) << "without a time the gain stays";
}

TEST_F(SmallEffectsTest, AProgressBarTakesFractionsAndPercentagesAndShowsWholePercents) {
  engine::SceneObject& bar = engine::CreateObject("Bar");
  auto& progress = bar.AddComponent<KORVEX::ProgressBar>();
  progress.loadingProgressBar = bar.AddComponent<engine::Image>();
  progress.loadingProgressValue = engine::CreateObject("Value", bar.transform()).AddComponent<engine::Text>();
  struct Case {
    float percent;
    float fill;
    const char* shown;
  };
  // Values up to 1 are read as fractions and 50 as a percentage, so 1 means a full bar and not one
  // percent. The label cuts off instead of rounding: 0.999 is 99.9 percent and shows as 99%.
  for (const Case& c :
       {Case{50.0f, 0.5f, "50%"}, Case{1.0f, 1.0f, "100%"}, Case{0.999f, 0.999f, "99%"}, Case{0.25f, 0.25f, "25%"}}) {
    progress.SetPercentage(c.percent);
    runtime.Step();
    EXPECT_FLOAT_EQ(progress.LoadingProgressBar()->fillAmount(), c.fill);
    EXPECT_EQ(progress.LoadingProgressValue()->text, c.shown);
  }
  progress.Reset();
  runtime.Step();
  EXPECT_EQ(progress.loadingProgressValue->text, "0%");
}

TEST_F(SmallEffectsTest, ATextColourFadeWaitsInItsStartColourThenEasesTowardItsFadeColour) {
  // The easing closes a share of the gap in each frame, so the expected figure below holds only at
  // this frame rate and not at the fixture's eighth of a second.
  runtime.SetFrameStep(1.0 / 60.0);
  engine::SceneObject& label = engine::CreateObject("Label");
  // Kept inactive until the text is black and the fade is attached, so the white seen after
  // activation can only come from the fade starting.
  label.SetActive(false);
  auto& text = label.AddComponent<engine::Text>();
  text.color = engine::Color::Black();
  auto& fade = label.AddComponent<KORVEX::TextColorFade>();
  label.SetActive(true);
  EXPECT_EQ(text.color, engine::Color::White());
  runtime.AdvanceSeconds(0.95);
  EXPECT_EQ(text.color, engine::Color::White());
  EXPECT_FALSE(fade.doFade);
  runtime.AdvanceSeconds(0.05);
  ASSERT_TRUE(fade.doFade);
  const engine::Color before = text.color;
  runtime.AdvanceSeconds(1.0);
  // About 63 % of the gap closes in a second at 60 frames a second (1 − (1 − 1/60)^60).
  const float closed = (before.g - text.color.g) / before.g;
  // One frame more or less changes the result by about 0.365 / 60 ≈ 0.006, which the tolerance of
  // 0.01 covers.
  EXPECT_NEAR(closed, 0.6352f, 0.01f);
  EXPECT_GT(text.color.a, 0.0f) << "it never jumps";
  fade.ResetColor();
  EXPECT_EQ(text.color, engine::Color::White());
}

TEST_F(SmallEffectsTest, TextHelpersCopyAlphaAndTheMastersText) {
  engine::SceneObject& panel = engine::CreateObject("Panel");
  auto& image = panel.AddComponent<engine::Image>();
  image.color = {1.0f, 1.0f, 1.0f, 0.25f};
  auto& matcher = panel.AddComponent<KORVEX::MatchImageAlpha>();
  matcher.parentImage = image;
  auto& caption = engine::CreateObject("Caption", panel.transform()).AddComponent<engine::Text>();
  caption.color = {0.5f, 0.2f, 0.1f, 1.0f};
  matcher.textObject = caption;

  engine::SceneObject& shadowObject = engine::CreateObject("Shadow");
  // Inactive until the master text is assigned, so the copier has its source when it first runs.
  shadowObject.SetActive(false);
  auto& shadowText = shadowObject.AddComponent<engine::Text>();
  shadowObject.AddComponent<engine::Shadow>().effectColor = {0.0f, 0.0f, 0.0f, 0.5f};
  auto& copier = shadowObject.AddComponent<KORVEX::ShadowText>();
  caption.text = "JACKPOT";
  caption.alignment = engine::TextAnchor::MiddleCenter;
  copier.MasterText = caption;
  shadowObject.SetActive(true);
  runtime.Step();
  EXPECT_EQ(caption.color, (engine::Color{0.5f, 0.2f, 0.1f, 0.25f}));
  EXPECT_EQ(shadowText.text, "JACKPOT");
  EXPECT_EQ(shadowText.alignment, engine::TextAnchor::MiddleCenter);
  // Text and alignment come from the master, but the colour is that of the shadow effect on the
  // same object.
  EXPECT_EQ(shadowText.color, (engine::Color{0.0f, 0.0f, 0.0f, 0.5f}));
}

class QuarnButtonTest : public FoundationTest {
 protected:
  QuarnButtonTest() {
    engine::EventSystem::EnsureCurrent();
    engine::SceneObject& canvasObject = engine::CreateObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    engine::SceneObject& object = engine::CreateObject("Button", canvasObject.transform());
    own = &object.AddComponent<engine::Image>();
    child = &engine::CreateObject("Label", object.transform()).AddComponent<engine::Text>();
    button = &object.AddComponent<KORVEX::EditorTools::QuarnButton>();
    // With no fade time the tint is complete at once, which lets a test read it after `Select`
    // without stepping a frame.
    button->colors.fadeDuration = 0.0f;
    button->colors.selectedColor = engine::Color::Green();
  }

  engine::Image* own = nullptr;
  engine::Text* child = nullptr;
  KORVEX::EditorTools::QuarnButton* button = nullptr;
};

TEST_F(QuarnButtonTest, ASelectedButtonTintsItsOwnAndEveryChildGraphic) {
  EXPECT_EQ(button->Graphics().size(), 2u);
  button->Select();
  ASSERT_EQ(button->currentSelectionState(), engine::SelectionState::Selected);
  EXPECT_EQ(own->tint(), engine::Color::Green());
  EXPECT_EQ(child->tint(), engine::Color::Green());
}

TEST_F(QuarnButtonTest, ASpriteSwapIsRefusedWithAnErrorOnEveryStateChange) {
  button->transition = engine::Selectable::Transition::SpriteSwap;
  button->Select();
  runtime.Step();
  // Exactly one error after a selection and a further frame: the refusal is reported for the
  // change of state and not repeated by the frame.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("supports only the colour tint")));
  EXPECT_EQ(own->tint(), engine::Color::White());
  EXPECT_EQ(child->tint(), engine::Color::White());
}

}  // namespace
}  // namespace foundation_testing
