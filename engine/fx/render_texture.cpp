#include "engine/fx/render_texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::uint8_t ToByte(float channel) {
  float clamped = std::clamp(channel, 0.0f, 1.0f);  // NaN stays NaN and fails both tests
  return clamped >= 0.0f ? static_cast<std::uint8_t>(std::lround(clamped * 255.0f)) : 0;
}

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      depthBits_(depthBits),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {}

void RenderTexture::Clear(const Color& color) {
  const std::uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  for (std::size_t i = 0; i < pixels_.size(); ++i) pixels_[i] = rgba[i % 4];
}

Color RenderTexture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  std::size_t at = (static_cast<std::size_t>(y) * width_ + x) * 4;
  return Color(pixels_[at] / 255.0f, pixels_[at + 1] / 255.0f, pixels_[at + 2] / 255.0f, pixels_[at + 3] / 255.0f);
}

}  // namespace engine
