/*
 * Encodes pixels to PNG, decodes them with a test helper and expects the same bytes back, then
 * checks that bad sizes are refused. An empty result is how EncodePng reports a refusal.
 */
#include "engine/fx/png_encoder.h"

#include <gtest/gtest.h>

#include "tests/engine/fx/decoded_png.h"

namespace engine {
namespace {

TEST(PngEncoderTest, EncodesPixelsThatDecodeAtTheirSize) {
  struct Case {
    int width, height;
    PixelFormat format;
  };
  for (Case c : {Case{1, 1, PixelFormat::RGB24}, Case{7, 3, PixelFormat::RGB24}, Case{4, 5, PixelFormat::RGBA32}}) {
    int channels = c.format == PixelFormat::RGB24 ? 3 : 4;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(c.width * c.height * channels));
    // The largest buffer has 80 bytes, and steps of 37 modulo 256 do not repeat within that, so a
    // swapped channel or row would show.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 37);
    DecodedPng decoded = DecodePng(EncodePng(c.width, c.height, c.format, pixels), c.format);
    ASSERT_TRUE(decoded.ok) << c.width << "x" << c.height;
    EXPECT_EQ(decoded.width, c.width);
    EXPECT_EQ(decoded.height, c.height);
    EXPECT_EQ(decoded.pixels, pixels);
  }
}

TEST(PngEncoderTest, RefusesPixelsThatDoNotMatchTheSize) {
  std::vector<std::uint8_t> pixels(12);
  // 2 x 3 pixels of 3 bytes need 18, not 12. The last check passes because 2 x 2 x 3 is exactly
  // 12.
  EXPECT_TRUE(EncodePng(2, 3, PixelFormat::RGB24, pixels).empty());
  EXPECT_TRUE(EncodePng(0, 4, PixelFormat::RGB24, {}).empty());
  EXPECT_TRUE(EncodePng(-2, -2, PixelFormat::RGBA32, pixels).empty());
  EXPECT_FALSE(EncodePng(2, 2, PixelFormat::RGB24, pixels).empty());
}

}  // namespace
}  // namespace engine
