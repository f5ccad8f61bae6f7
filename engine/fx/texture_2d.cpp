/*
 * Holds an image of three or four bytes a pixel, filled from a render target and read back as
 * colours or PNG bytes. Width, height and channels() together fix the buffer's size and each
 * pixel's offset, so all methods index it the same way.
 */
#include "engine/fx/texture_2d.h"

#include <algorithm>
#include <cstring>

#include "engine/math/numeric_conversion.h"

namespace engine {

Texture2D::Texture2D(int width, int height, PixelFormat format)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), format_(format) {
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * channels(), 0);
}

void Texture2D::ReadPixels(const RenderTexture& source, const Rect& area, int destX, int destY) {
  int fromX = FloatToInt(area.XMin());
  int fromY = FloatToInt(area.YMin());
  // The size is the difference of the converted edges, not a converted width; an area with no
  // positive size copies nothing.
  int columns = FloatToInt(area.XMax()) - fromX;
  int rows = FloatToInt(area.YMax()) - fromY;
  // Fetched once before the loops, since this call also makes the target apply a pending clear.
  std::span<const std::uint8_t> rgba = source.rgba();
  for (int row = 0; row < rows; ++row) {
    int sourceY = fromY + row;
    int targetY = destY + row;
    if (sourceY < 0 || sourceY >= source.height() || targetY < 0 || targetY >= height_) continue;
    for (int column = 0; column < columns; ++column) {
      int sourceX = fromX + column;
      int targetX = destX + column;
      // With destX -2, columns 0 and 1 are skipped and column 2 lands at x 0; the rest of the copy
      // does not shift.
      if (sourceX < 0 || sourceX >= source.width() || targetX < 0 || targetX >= width_) continue;
      const std::uint8_t* from = &rgba[(static_cast<std::size_t>(sourceY) * source.width() + sourceX) * 4];
      std::uint8_t* to = &pixels_[(static_cast<std::size_t>(targetY) * width_ + targetX) * channels()];
      // For RGB24 this takes three of the source's four bytes and so drops alpha, which GetPixel
      // then reports as 1.
      std::memcpy(to, from, static_cast<std::size_t>(channels()));
    }
  }
}

Color Texture2D::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  const std::uint8_t* at = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * channels()];
  return Color(at[0] / 255.0f, at[1] / 255.0f, at[2] / 255.0f, channels() == 4 ? at[3] / 255.0f : 1.0f);
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
  std::size_t stride = static_cast<std::size_t>(width_) * channels();
  std::vector<std::uint8_t> topDown(pixels_.size());
  for (int row = 0; row < height_; ++row) {
    // In an image 3 rows high, output row 0 comes from stored row 2.
    std::memcpy(&topDown[row * stride], &pixels_[(height_ - 1 - row) * stride], stride);
  }
  return EncodePng(width_, height_, format_, topDown);
}

}  // namespace engine
