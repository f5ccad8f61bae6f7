/*
 * Turns raw pixels into a PNG in memory with libpng's simplified API, calling the writer once to
 * learn the size and once to fill the buffer.
 */
#include "engine/fx/png_encoder.h"

#include <png.h>

#include <cstring>

namespace engine {

std::vector<std::uint8_t> EncodePng(int width, int height, PixelFormat format, std::span<const std::uint8_t> pixels) {
  int channels = format == PixelFormat::RGB24 ? 3 : 4;
  // Widened before multiplying, so large images do not overflow int. A 2 by 2 RGB24 image needs
  // exactly 12 bytes.
  if (width <= 0 || height <= 0 ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * channels) {
    return {};
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = format == PixelFormat::RGB24 ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;

  // The simplified writer reports failure by its return value instead of a long jump.
  png_alloc_size_t size = 0;
  // With a null buffer the call only reports the size needed; a row stride of 0 means tightly
  // packed rows.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr)) return {};
  std::vector<std::uint8_t> bytes(size);
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return {};
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace engine
