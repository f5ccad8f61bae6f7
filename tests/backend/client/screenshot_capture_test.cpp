/*
 * Takes screenshots through DrennicManager in a headless engine, decodes the PNG and checks its
 * size and first pixel. Each camera fills its target with one flat colour, so that pixel tells
 * which camera drew last. The size tests depend on a camera tagged MainCamera and on the screen
 * resolution, which together give the aspect.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "backend/drennic_manager.h"
#include "engine/core/instantiate.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/fx/camera.h"
#include "engine/fx/screen.h"
#include "tests/engine/fx/decoded_png.h"
#include "tests/support/engine_test.h"

namespace Drennic {
namespace {

using engine::Camera;
using engine::Color;

class ScreenshotCaptureTest : public test_support::EngineTest {
 protected:
  // Headless, a camera draws by clearing its target to its background colour.
  static Camera& AddCamera(std::string name, float depth, Color background) {
    Camera& camera = engine::CreateObject(std::move(name)).AddComponent<Camera>();
    camera.depth = depth;
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = background;
    return camera;
  }

  // A picture that cannot be decoded shows up as png.ok being false, so tests check ok before they
  // rely on the pixels.
  static engine::DecodedPng Capture(int height, const std::vector<engine::Ref<Camera>>& leftOut = {}) {
    return engine::DecodePng(DrennicManager::CaptureScreenshot(height, leftOut), engine::PixelFormat::RGB24);
  }
};

struct SizeCase {
  int height;
  int width;
};

// The width follows the main camera's aspect, rounded to the nearest pixel with halves to even.
TEST_F(ScreenshotCaptureTest, APngOfTheGivenHeightWithTheMainCamerasAspect) {
  engine::Screen::SetResolution(300, 200);
  Camera& main = AddCamera("Main", 0.0f, Color(1.0f, 0.0f, 0.0f));
  main.sceneObject().SetTag("MainCamera");
  // At 300 by 200 the aspect is 1.5: height 1 gives 1.5 and rounds to 2, height 3 gives 4.5 and
  // rounds to 4, height 5 gives 7.5 and rounds to 8.
  for (const SizeCase& c : {SizeCase{100, 150}, SizeCase{1, 2}, SizeCase{3, 4}, SizeCase{5, 8}}) {
    const engine::DecodedPng png = Capture(c.height);
    ASSERT_TRUE(png.ok) << c.height;
    EXPECT_EQ(png.height, c.height);
    EXPECT_EQ(png.width, c.width) << c.height;
  }
  // The aspect follows the camera's own view, not the whole screen: 150 / 200 is 0.75, so height
  // 100 gives width 75.
  main.rect = {0.0f, 0.0f, 0.5f, 1.0f};  // a narrower view: 150 by 200
  EXPECT_EQ(Capture(100).width, 75);
  EXPECT_THROW(DrennicManager::CaptureScreenshot(0, {}), std::invalid_argument);
}

TEST_F(ScreenshotCaptureTest, CamerasDrawInDepthOrderAndALeftOutOneDoesNotReachIt) {
  // Added before the main camera but with a greater depth, so only sorting by depth lets its blue
  // end up on top.
  Camera& overlay = AddCamera("Overlay", 1.0f, Color(0.0f, 0.0f, 1.0f));
  Camera& main = AddCamera("Main", 0.0f, Color(1.0f, 0.0f, 0.0f));
  main.sceneObject().SetTag("MainCamera");
  // The greatest depth of the three: if a disabled camera were drawn, the first pixel would be
  // green.
  AddCamera("Off", 2.0f, Color(0.0f, 1.0f, 0.0f)).SetEnabled(false);
  const auto firstPixel = [](const engine::DecodedPng& png) {
    return std::vector<std::uint8_t>(png.pixels.begin(), png.pixels.begin() + 3);
  };

  const engine::DecodedPng everything = Capture(9);
  ASSERT_TRUE(everything.ok);
  EXPECT_EQ(firstPixel(everything), (std::vector<std::uint8_t>{0, 0, 255}));
  const engine::DecodedPng withoutOverlay = Capture(9, {engine::Ref<Camera>(&overlay)});
  ASSERT_TRUE(withoutOverlay.ok);
  EXPECT_EQ(firstPixel(withoutOverlay), (std::vector<std::uint8_t>{255, 0, 0}));
  // The cameras draw to the screen again afterwards.
  EXPECT_EQ(main.targetTexture, nullptr);
  EXPECT_EQ(overlay.targetTexture, nullptr);
}

}  // namespace
}  // namespace Drennic
