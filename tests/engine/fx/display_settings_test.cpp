#include <gtest/gtest.h>

#include <memory>

#include "engine/core/runtime.h"
#include "engine/fx/display.h"
#include "engine/fx/render_settings.h"
#include "engine/fx/screen.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using DisplaySettingsTest = test_support::EngineTest;

TEST_F(DisplaySettingsTest, EveryRuntimeStartsFromTheDefaults) {
  Screen::SetResolution(640, 480, 30);
  Screen::sleepTimeout = SleepTimeout::NeverSleep;
  RenderSettings::fog = true;
  RenderSettings::fogEndDistance = 40.0f;
  Display::SetConnectedCount(3);
  Display::displays()[2].Activate();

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
  Display::SetConnectedCount(0);
  EXPECT_EQ(Display::displays().size(), 1u);
}

}  // namespace
}  // namespace engine
