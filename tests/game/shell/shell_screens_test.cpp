// The timed scene fade, the credits roll and its resizer, the build label, the number labels and
// the fog-free camera around a render.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/fx/camera.h"
#include "engine/fx/render_settings.h"
#include "engine/fx/screen.h"
#include "engine/text/culture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/scene_utils/camera_components.h"
#include "game/shell/credit_scroll.h"
#include "game/shell/screen_fade_in_out.h"
#include "game/shell/shell_displays.h"
#include "tests/support/engine_test.h"

namespace game_test {
namespace {

// Steps the timed screens frame by frame and checks what they show: the alpha of the scene fade,
// the size and position of the credits panel, the label texts and the fog flag around a render.
// Fixed frame steps turn seconds into frame counts, 0.1 for the fade and 0.25 for the credits, so
// changing a step changes the expected numbers. The fade and the credits roll are put together on
// inactive objects and activated last, once their fields are set.
class ScreenFadeTest : public test_support::EngineTest {
 protected:
  ScreenFadeTest() {
    runtime.SetFrameStep(0.1);
    // Both scenes are registered under the names they are loaded by: Intro right here, and Next by
    // a fade that has finished.
    for (const char* name : {"Intro", "Next"}) engine::SceneManager::AddToBuildList(name, [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Intro");
    runtime.Step();
  }

  ScreenFadeInOut& Fade(bool fadeIn, std::string nextScene) {
    engine::SceneObject& object = engine::CreateObject("Fade");
    object.SetActive(false);
    image = &object.AddComponent<engine::Image>();
    // Opaque black is the starting point of the fade in, and the alphas of 0.8 and 0.64 expected
    // later are counted from it.
    image->color = engine::Color::Black();
    auto& fade = object.AddComponent<ScreenFadeInOut>();
    fade.DoFadeIn = fadeIn;
    fade.NextScene = std::move(nextScene);
    object.SetActive(true);
    return fade;
  }

  // Frames until `done` holds, at most `limit`.
  int FramesUntil(const std::function<bool()>& done, int limit = 100) {
    // The result is 0 if the condition already holds and the limit if it is not met in time, so a
    // wait that ran out shows only where the caller checks the count.
    int frames = 0;
    while (frames < limit && !done()) {
      runtime.Step();
      ++frames;
    }
    return frames;
  }

  engine::Image* image = nullptr;
};

// Each wait is a second's worth of frames, give or take the frame in which it is noticed.
TEST_F(ScreenFadeTest, WithoutAFadeInTheSceneShowsAtOnceAndMovesOnAfterItsDisplayTime) {
  ScreenFadeInOut& fade = Fade(false, "Next");
  EXPECT_NEAR(FramesUntil([&] { return !image->enabled(); }), 11, 1) << "one second of delay";
  EXPECT_EQ(image->color.a, 0.0f);
  EXPECT_NEAR(FramesUntil([&] { return fade.sceneEnding; }), 30, 1) << "shown for three seconds";
  runtime.Step();
  EXPECT_TRUE(image->enabled());
  EXPECT_FLOAT_EQ(image->color.a, 0.2f) << "the fade out closes a fifth of the gap each frame";
  const int frames = FramesUntil([] { return engine::SceneManager::GetActiveScene().name() == "Next"; });
  // Each frame leaves 0.8 of the gap, so after 15 more frames about 0.028 is left and after 29
  // about 0.001. The bounds leave open at which remainder the next scene is loaded.
  EXPECT_GT(frames, 15);
  EXPECT_LT(frames, 30);
}

TEST_F(ScreenFadeTest, AFadeInClosesAPartOfTheGapEachFrameAndAnEmptyNameStaysBlack) {
  ScreenFadeInOut& fade = Fade(true, "");
  FramesUntil([&] { return fade.sceneStarting; });
  runtime.Step();
  EXPECT_FLOAT_EQ(image->color.a, 0.8f);
  runtime.Step();
  EXPECT_FLOAT_EQ(image->color.a, 0.64f);
  EXPECT_TRUE(image->enabled());
  // Twelve more frames take the alpha from 0.64 to about 0.044, so the image is switched off when
  // it is nearly clear, not at exactly zero.
  EXPECT_NEAR(FramesUntil([&] { return !image->enabled(); }), 12, 1);
  FramesUntil([&] { return fade.sceneEnding; });
  // Far more frames than the other test allows a fade out to load its scene, so black and Intro
  // are the lasting result.
  runtime.StepFrames(60);
  EXPECT_EQ(image->color, engine::Color::Black());
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Intro");
}

// Builds a credits canvas with a fade image and a scroll panel, and a roll on an object of its
// own. With a frame of 0.25 seconds and a speed of 1000 the panel moves 250 units a frame.
class CreditsTest : public test_support::EngineTest {
 protected:
  CreditsTest() {
    runtime.SetFrameStep(0.25);
    canvas = &engine::CreateObject("_ProductionCreditsCanvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    // The roll is not handed this image but finds it by its path, so the object's name and its
    // place under the canvas matter.
    fadeImage = &engine::CreateObject("FadeScreenPanel", canvas->transform()).AddComponent<engine::Image>();
    panel = &engine::CreateObject("ScrollPanel", canvas->transform());
    rect = &panel->AddComponent<engine::RectTransform>();
    // Stretched across the top of the screen.
    rect->anchorMin = {0.0f, 1.0f};
    rect->anchorMax = {1.0f, 1.0f};
    // With stretched anchors a zero width means the full width of the screen. The anchors meet
    // vertically, so the panel has no height until the resizer gives it one.
    rect->sizeDelta = {0.0f, 0.0f};
    resizer = &panel->AddComponent<CreditScrollResizer>();
    engine::SceneObject& rollObject = engine::CreateObject("Credits");
    rollObject.SetActive(false);
    roll = &rollObject.AddComponent<CreditScroll>();
    roll->ProductionCreditsCanvas = *canvas;
    roll->ScrollPanel = *panel;
    roll->ScrollSpeed = 1000.0f;
    rollObject.SetActive(true);
  }

  engine::SceneObject* canvas = nullptr;
  engine::Image* fadeImage = nullptr;
  engine::SceneObject* panel = nullptr;
  engine::RectTransform* rect = nullptr;
  CreditScrollResizer* resizer = nullptr;
  CreditScroll* roll = nullptr;
};

TEST_F(CreditsTest, TheResizerFitsThePanelToTheScreenInTheUiPass) {
  EXPECT_EQ(rect->rect().width, 1920.0f);
  runtime.Step();
  EXPECT_EQ(rect->sizeDelta, engine::Vector2(0.0f, 1920.0f * 4.0f));
  runtime.Step();
  // The panel is centred at half the screen width, 960, and lowered by half its new height, 7680 /
  // 2 = 3840. The position is checked a frame later than the size.
  EXPECT_EQ(panel->transform().position(), engine::Vector3(960.0f, -3840.0f, 0.0f));

  engine::Screen::SetResolution(1000, 800);
  runtime.StepFrames(2);
  // The height is four times the width, here 4 * 1000, and does not depend on the screen height of
  // 800.
  EXPECT_EQ(rect->sizeDelta, engine::Vector2(0.0f, 4000.0f));
  EXPECT_EQ(panel->transform().position(), engine::Vector3(500.0f, -2000.0f, 0.0f));
}

TEST_F(CreditsTest, TheRollScrollsOnceTheFadeIsOffAndRemovesTheCanvasAtHalfItsHeight) {
  // Two seconds without movement show that the roll waits for the image to go off, not for a set
  // time.
  runtime.StepFrames(8);
  EXPECT_FALSE(roll->IsScrolling()) << "the fade image is still on";
  EXPECT_EQ(roll->FadeScreenImage.get(), fadeImage) << "found by its path";
  fadeImage->SetEnabled(false);
  runtime.Step();
  EXPECT_FALSE(roll->IsScrolling());
  runtime.Step();
  EXPECT_TRUE(roll->IsScrolling()) << "a quarter second later";

  const engine::Vector3 placed = panel->transform().position();
  engine::Screen::SetResolution(1000, 800);
  runtime.StepFrames(2);
  EXPECT_EQ(rect->sizeDelta.y, 4000.0f) << "resized while scrolling";
  // A panel at rest would move to x 500 for this width, as in the resizer test. Placing it again
  // now would also lose the distance already scrolled.
  EXPECT_EQ(panel->transform().position().x, placed.x) << "but not put back";

  // 250 units a frame up to half of 4000: two frames done, six to go, then the canvas goes.
  const engine::Ref<engine::SceneObject> credits(*canvas);
  runtime.StepFrames(6);
  EXPECT_EQ(rect->anchoredPosition.y, 2000.0f);
  EXPECT_TRUE(credits);
  // The canvas outlasts the frame in which the panel reaches 2000 and is removed in the one after.
  runtime.Step();
  EXPECT_FALSE(credits);
}

TEST_F(CreditsTest, OneRollPerSceneAndTheExitButtonWaitsForLevelTime) {
  // The reference turns false once the object is destroyed. Here the whole object of the second
  // roll goes, not just its component.
  const engine::Ref<engine::SceneObject> second = engine::CreateObject("MoreCredits");
  second->AddComponent<CreditScroll>();
  runtime.Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(CreditScroll::Instance.get().get(), roll);

  const engine::Ref<engine::SceneObject> credits(*canvas);
  // One call is enough: the canvas is still there 0.75 seconds later and gone after 1.25, so the
  // request is kept until its time comes.
  roll->ExitCreditsButtonClick(1.0f);
  runtime.StepFrames(3);
  EXPECT_TRUE(credits);
  runtime.StepFrames(2);
  EXPECT_FALSE(credits);
}

class LabelsTest : public test_support::EngineTest {};

TEST_F(LabelsTest, TheBuildLabelShowsTheGroupedIdOrItsPlainText) {
  engine::SceneObject& object = engine::CreateObject("Build");
  object.SetActive(false);
  auto& text = object.AddComponent<engine::Text>();
  auto& build = object.AddComponent<DisplayBuildID>();
  object.SetActive(true);
  // The nine-digit id is split into groups of 1, 2, 3 and 3 digits. The negative id and the
  // four-digit one are shown ungrouped, with just the "v" in front.
  const struct {
    std::int32_t id;
    const char* shown;
  } cases[] = {{123456789, "v1.23.456.789"}, {-1, "v-1"}, {4711, "v4711"}};
  for (const auto& c : cases) {
    build.m_buildVersionID = c.id;
    runtime.Step();
    EXPECT_EQ(text.text, c.shown);
  }
  const engine::Ref<engine::SceneObject> later = engine::CreateObject("LaterBuild");
  later->AddComponent<DisplayBuildID>();
  // The later label's whole object is removed in this frame, since a build label already exists.
  runtime.Step();
  EXPECT_FALSE(later);
}

// Records the fog as the camera's render begins, after the fog-free camera switched it off.
class FogProbe : public engine::Behaviour {
  ENGINE_COMPONENT(FogProbe)

 public:
  void OnPreRender() override { fogWhileRendering.push_back(engine::RenderSettings::fog); }
  std::vector<bool> fogWhileRendering;
};

TEST_F(LabelsTest, AroundACamerasRenderTheFogIsOffAndItsLabelsAreFormatted) {
  // The expected texts depend on this culture, which groups thousands with a dot and marks
  // decimals with a comma.
  engine::Culture::SetCurrent(engine::Culture::German());
  // Set before the camera is activated, because the component notes the fog state it starts with
  // and puts that back after the render.
  engine::RenderSettings::fog = true;
  engine::SceneObject& camera = engine::CreateObject("Camera");
  camera.SetActive(false);
  camera.AddComponent<engine::Camera>();
  auto& fogFree = camera.AddComponent<DisableFogOnRender>();
  // Added after the fog-free component, because it has to read the flag once that component has
  // cleared it.
  auto& probe = camera.AddComponent<FogProbe>();
  auto& label = camera.AddComponent<engine::Text>();
  label.text = "12345";
  camera.AddComponent<FormatIntegerText>();
  camera.SetActive(true);
  EXPECT_TRUE(fogFree.fogEnabledOnStart());
  runtime.Step();
  EXPECT_EQ(probe.fogWhileRendering, std::vector<bool>{false});
  EXPECT_TRUE(engine::RenderSettings::fog);
  EXPECT_EQ(label.text, "12.345");
  runtime.Step();
  EXPECT_EQ(label.text, "12.345") << "a rewritten integer no longer reads as one";

  engine::SceneObject& floatCamera = engine::CreateObject("FloatCamera");
  floatCamera.SetActive(false);
  floatCamera.AddComponent<engine::Camera>();
  auto& amount = floatCamera.AddComponent<engine::Text>();
  floatCamera.AddComponent<FormatFloatText>();
  floatCamera.SetActive(true);
  // The second row is already formatted and comes out the same, so repeated frames do not change
  // it. Text that is no number is left as it is.
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {{"1234,5", "1.234,50"}, {"1.234,50", "1.234,50"}, {"abc", "abc"}};
  for (const auto& c : cases) {
    amount.text = c.text;
    runtime.Step();
    EXPECT_EQ(amount.text, c.shown) << c.text;
  }
}

TEST_F(LabelsTest, FogThatWasOffWhenTheCameraWasMadeIsNotSwitchedOnAfterItsRender) {
  engine::SceneObject& camera = engine::CreateObject("Camera");
  camera.AddComponent<engine::Camera>();
  camera.AddComponent<DisableFogOnRender>();
  // Too late to count: the component noted the fog as off when it was added, and after the render
  // it puts that value back, so the flag ends up false.
  engine::RenderSettings::fog = true;
  runtime.Step();
  EXPECT_FALSE(engine::RenderSettings::fog);
}

}  // namespace
}  // namespace game_test
