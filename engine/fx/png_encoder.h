#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

enum class PixelFormat { RGB24, RGBA32 };

// Encodes 8-bit pixels, rows from the top, as PNG bytes; empty when the size and the pixel
// count disagree or the encoder fails.
std::vector<std::uint8_t> EncodePng(int width, int height, PixelFormat format, std::span<const std::uint8_t> pixels);

}  // namespace engine
