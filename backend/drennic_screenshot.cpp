/*
 * Draws the chosen cameras one after another into a single off-screen target, copies its pixels
 * into an image and encodes that as PNG. Each camera is pointed at the shared target only for its
 * own render and then gets its former target back.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>

#include "backend/drennic_manager.h"
#include "engine/fx/render_texture.h"
#include "engine/fx/screen.h"
#include "engine/fx/texture_2d.h"
#include "engine/math/numeric_conversion.h"

namespace Drennic {

std::vector<std::uint8_t> DrennicManager::CaptureScreenshot(int height,
                                                            const std::vector<engine::Ref<engine::Camera>>& leftOut) {
  if (height < 1) throw std::invalid_argument("A screenshot is at least 1 pixel high");
  const engine::Ref<engine::Camera> main = engine::Camera::main();
  // The cast keeps the division from being a whole-number one: a 1920 by 1080 screen gives about
  // 1.78 and not 1, so a height of 90 makes the width 160.
  const double aspect = main ? main->aspect() : static_cast<double>(engine::Screen::width()) / engine::Screen::height();
  // The default rounding mode rounds halves to even.
  const int width = std::max(1, engine::FloatToInt(std::nearbyint(aspect * height)));

  const auto target = std::make_shared<engine::RenderTexture>(width, height, 24);
  engine::Texture2D image(width, height, engine::PixelFormat::RGB24);
  const engine::Rect whole{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
  std::vector<engine::Ref<engine::Camera>> cameras = engine::Camera::allCameras();
  // The sort is stable, so cameras of equal depth keep the order in which allCameras lists them.
  std::ranges::stable_sort(cameras, {}, [](const engine::Ref<engine::Camera>& camera) { return camera->depth; });
  for (const engine::Ref<engine::Camera>& camera : cameras) {
    // A render hook may have turned a later camera off.
    if (!camera || !camera->isActiveAndEnabled() || std::ranges::find(leftOut, camera) != leftOut.end()) continue;
    // The camera's former target, which may be none, is kept so that its normal output resumes
    // after this render.
    std::shared_ptr<engine::RenderTexture> own = std::exchange(camera->targetTexture, target);
    camera->Render();
    camera->targetTexture = std::move(own);
    // Each read overwrites the whole image, so what gets encoded is the target as the last
    // rendered camera left it.
    image.ReadPixels(*target, whole, 0, 0);
  }
  return image.EncodeToPNG();
}

}  // namespace Drennic
