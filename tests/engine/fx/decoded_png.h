#pragma once

#include <png.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/fx/png_encoder.h"

namespace engine {

// PNG bytes read back with libpng itself, so tests check the encoding against the reference.
struct DecodedPng {
  bool ok = false;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // top row first
};

inline DecodedPng DecodePng(const std::vector<std::uint8_t>& bytes, PixelFormat format) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  DecodedPng decoded;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return decoded;
  image.format = format == PixelFormat::RGB24 ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
  decoded.pixels.resize(PNG_IMAGE_SIZE(image));
  decoded.ok = png_image_finish_read(&image, nullptr, decoded.pixels.data(), 0, nullptr) != 0;
  decoded.width = static_cast<int>(image.width);
  decoded.height = static_cast<int>(image.height);
  return decoded;
}

}  // namespace engine
