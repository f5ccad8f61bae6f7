/*
 * Packs float colours into bytes and serves them from an RGBA buffer. Clear touches only cleared_
 * and filled_; both readers, rgba and GetPixel, call TakeClearColour before they look at pixels_.
 * The constructor zeroes the buffer to match the zeroed cleared_, which is why filled_ can start
 * out true.
 */
#include "engine/fx/render_texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine {

std::uint8_t ToByte(float channel) {
  float clamped = std::clamp(channel, 0.0f, 1.0f);  // NaN stays NaN and fails both tests
  // 0.5 becomes 127.5 and rounds to 128; NaN ends as 0.
  return clamped >= 0.0f ? static_cast<std::uint8_t>(std::lround(clamped * 255.0f)) : 0;
}

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      depthBits_(depthBits),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {}

void RenderTexture::Clear(const Color& color) {
  const Pixel pixel{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  // Only a filled buffer can skip the refill; an unfilled one just takes the newer colour.
  if (filled_ && pixel == cleared_) return;
  cleared_ = pixel;
  filled_ = false;
}

void RenderTexture::TakeClearColour() const {
  if (std::exchange(filled_, true)) return;
  std::uint32_t whole;
  // Copying the bytes as they lie keeps the r, g, b, a order whatever the machine's byte order.
  std::memcpy(&whole, cleared_.data(), sizeof(whole));
  const std::size_t count = pixels_.size() / sizeof(whole);
  std::uint8_t* const first = pixels_.data();
  for (std::size_t i = 0; i < count; ++i) std::memcpy(first + i * sizeof(whole), &whole, sizeof(whole));
}

std::span<const std::uint8_t> RenderTexture::rgba() const {
  TakeClearColour();
  return pixels_;
}

Color RenderTexture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  TakeClearColour();
  std::size_t at = (static_cast<std::size_t>(y) * width_ + x) * 4;
  return Color(pixels_[at] / 255.0f, pixels_[at + 1] / 255.0f, pixels_[at + 2] / 255.0f, pixels_[at + 3] / 255.0f);
}

}  // namespace engine
