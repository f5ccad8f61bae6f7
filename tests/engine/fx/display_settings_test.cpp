/*
 * Screen, display and render settings are static state, so the tests change them and restart the
 * runtime to see the defaults return. The screen resolution is the shared source of size for the
 * main display, the UI and a camera that draws to the screen. The number of connected displays is
 * set separately, and displays other than the main one must be activated.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/instantiate.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/fx/camera.h"
#include "engine/fx/display.h"
#include "engine/fx/render_settings.h"
#include "engine/fx/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_screen.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using DisplaySettingsTest = test_support::EngineTest;

TEST_F(DisplaySettingsTest, EveryRuntimeStartsFromTheDefaults) {
  Screen::SetResolution(640, 480, 30);
  Screen::sleepTimeout = SleepTimeout::NeverSleep;
  RenderSettings::fog = true;
  RenderSettings::fogEndDistance = 40.0f;
  // The count has to come first, because the next line uses index 2 and the default list holds a
  // single display.
  Display::SetConnectedCount(3);
  Display::displays()[2].Activate();

  // Each setting above now differs from its default, so a value the restart left alone would fail
  // a check below.
  RestartRuntime();
  EXPECT_EQ(Screen::width(), 1920);
  EXPECT_EQ(Screen::currentResolution().refreshRate, 60);
  EXPECT_EQ(Screen::sleepTimeout, SleepTimeout::SystemSetting);
  EXPECT_FALSE(RenderSettings::fog);
  EXPECT_EQ(RenderSettings::fogEndDistance, 300.0f);
  EXPECT_EQ(Display::displays().size(), 1u);
  EXPECT_TRUE(Display::main().active());
}

TEST_F(DisplaySettingsTest, ExtraDisplaysStartInactive) {
  Display::SetConnectedCount(2);
  EXPECT_TRUE(Display::displays()[0].active());
  EXPECT_FALSE(Display::displays()[1].active());
  Display::displays()[1].Activate();
  EXPECT_TRUE(Display::displays()[1].active());
  // Asking for no displays still leaves one, so the main display can always be reached.
  Display::SetConnectedCount(0);
  EXPECT_EQ(Display::displays().size(), 1u);
}

// Camera pixels and UI units mix (rays through the screen centre, texts placed across a panel), so
// the screen, the main display and the UI share one size.
TEST_F(DisplaySettingsTest, OneResolutionSizesTheScreenTheMainDisplayAndTheUi) {
  Display::SetConnectedCount(2);
  Screen::SetResolution(1280, 720);
  SceneObject& hud = CreateObject("Hud");
  RectTransform& canvasRect = hud.AddComponent<RectTransform>();
  hud.AddComponent<Canvas>();
  // Without a target texture the camera takes its pixel size from the screen.
  Camera& camera = CreateObject("Eye").AddComponent<Camera>();

  EXPECT_EQ(Display::main().systemWidth(), 1280);
  EXPECT_EQ(Display::main().systemHeight(), 720);
  EXPECT_EQ(UiScreen::size(), Vector2(1280, 720));
  EXPECT_EQ(canvasRect.screenRect(), (Rect{0, 0, 1280, 720}));
  EXPECT_EQ(camera.pixelWidth(), 1280.0f);
  EXPECT_EQ(camera.pixelHeight(), 720.0f);
  EXPECT_EQ(Display::displays()[1].systemWidth(), 1920);  // an extra output keeps its own size

  // The UI size has to go back together with the display, or the two would disagree in the next
  // runtime.
  RestartRuntime();
  EXPECT_EQ(Display::main().systemWidth(), 1920);
  EXPECT_EQ(UiScreen::size(), Vector2(1920, 1080));
}

}  // namespace
}  // namespace engine
