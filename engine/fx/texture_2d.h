#pragma once

#include <cstdint>
#include <vector>

#include "engine/fx/png_encoder.h"
#include "engine/fx/render_texture.h"
#include "engine/math/rect.h"

namespace engine {

// A readable image of 8-bit channels, rows from the bottom like render targets.
class Texture2D {
 public:
  // A size below 1 becomes 1.
  Texture2D(int width, int height, PixelFormat format = PixelFormat::RGBA32);

  int width() const { return width_; }
  int height() const { return height_; }
  PixelFormat format() const { return format_; }

  // Copies the `source` rectangle of the target (pixels, from its lower-left corner) to
  // (`destX`, `destY`); whatever falls outside either image is skipped.
  void ReadPixels(const RenderTexture& source, const Rect& area, int destX, int destY);
  Color GetPixel(int x, int y) const;
  // PNG bytes of the image (the top row first, as PNG stores it).
  std::vector<std::uint8_t> EncodeToPNG() const;

 private:
  int channels() const { return format_ == PixelFormat::RGB24 ? 3 : 4; }

  int width_;
  int height_;
  PixelFormat format_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
