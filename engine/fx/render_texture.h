#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/color.h"

namespace engine {

// An off-screen target cameras render into: RGBA bytes, rows from the bottom. Headless
// rendering only clears it, so what it holds is the last clear colour. A camera clears its target
// every frame while its pixels are seldom read, so a clear only notes the colour and the pixels
// take it, whole pixels at a time, when they are next read.
class RenderTexture {
 public:
  // A size below 1 becomes 1, so the target always has pixels.
  RenderTexture(int width, int height, int depthBits);

  int width() const { return width_; }
  int height() const { return height_; }
  int depth() const { return depthBits_; }

  void Clear(const Color& color);
  Color GetPixel(int x, int y) const;
  std::span<const std::uint8_t> rgba() const;

 private:
  using Pixel = std::array<std::uint8_t, 4>;
  // Fills the pixels with the last clear colour when they do not hold it yet.
  void TakeClearColour() const;

  int width_;
  int height_;
  int depthBits_;
  Pixel cleared_{};
  mutable bool filled_ = true;
  mutable std::vector<std::uint8_t> pixels_;
};

// A channel in 0..1 as a byte, clamped and rounded.
std::uint8_t ToByte(float channel);

}  // namespace engine
