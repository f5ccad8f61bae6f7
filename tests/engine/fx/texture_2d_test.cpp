/*
 * Fills a render target with a colour, copies part of it into a Texture2D with ReadPixels, and
 * checks the copy through GetPixel or by encoding it to PNG and decoding that again. The PNG route
 * pins the size, channel order and row order of the encoded image. A clear has to come before the
 * read that should see it.
 */
#include "engine/fx/texture_2d.h"

#include <gtest/gtest.h>

#include "tests/engine/fx/decoded_png.h"

namespace engine {
namespace {

TEST(Texture2DTest, CaptureOfARenderTargetDecodesToTheRequestedSize) {
  RenderTexture target(341, 192, 24);
  target.Clear(Color(1.0f, 0.5f, 0.0f));
  Texture2D image(341, 192, PixelFormat::RGB24);
  image.ReadPixels(target, Rect{0, 0, 341, 192}, 0, 0);
  DecodedPng png = DecodePng(image.EncodeToPNG(), PixelFormat::RGB24);
  EXPECT_EQ(png.width, 341);
  EXPECT_EQ(png.height, 192);
  ASSERT_FALSE(png.pixels.empty());
  // RGB24 holds three bytes a pixel; the green of 0.5 becomes 0.5 × 255 = 127.5 and rounds up to
  // 128.
  EXPECT_EQ(png.pixels[0], 255);
  EXPECT_EQ(png.pixels[1], 128);
  EXPECT_EQ(png.pixels[2], 0);
}

TEST(Texture2DTest, ReadPixelsCopiesOnlyWhatBothImagesHold) {
  RenderTexture target(4, 4, 24);
  target.Clear(Color::White());
  Texture2D image(4, 4, PixelFormat::RGBA32);
  image.ReadPixels(target, Rect{2, 2, 10, 10}, 1, 0);  // a 2 × 2 corner lands at (1, 0)
  EXPECT_EQ(image.GetPixel(1, 0), Color::White());
  EXPECT_EQ(image.GetPixel(2, 1), Color::White());
  // Column 3 and row 2 lie just past the copied block, and (9, 9) lies outside the image, where
  // GetPixel answers with the clear colour.
  EXPECT_EQ(image.GetPixel(3, 1), Color::Clear());
  EXPECT_EQ(image.GetPixel(1, 2), Color::Clear());
  EXPECT_EQ(image.GetPixel(9, 9), Color::Clear());
}

// Clears only note their colour until the pixels are read: every read sees the last one.
TEST(Texture2DTest, ARenderTargetReadsAsItsLastClear) {
  RenderTexture target(3, 2, 24);
  EXPECT_EQ(target.GetPixel(2, 1), Color::Clear());
  target.Clear(Color::Red());
  EXPECT_EQ(target.GetPixel(2, 1), Color::Red());
  target.Clear(Color::Blue());
  target.Clear(Color::Red());
  target.Clear(Color::Blue());
  for (std::size_t i = 0; i < target.rgba().size(); i += 4) {
    EXPECT_EQ(target.rgba()[i + 2], 255) << i;
    EXPECT_EQ(target.rgba()[i], 0) << i;
  }
  target.Clear(Color::Red());
  EXPECT_EQ(target.GetPixel(0, 0), Color::Red());
}

TEST(Texture2DTest, PngStoresTheBottomRowLast) {
  RenderTexture target(2, 2, 24);
  Texture2D image(2, 2, PixelFormat::RGB24);
  target.Clear(Color::Red());
  image.ReadPixels(target, Rect{0, 0, 2, 1}, 0, 0);  // the bottom row only
  DecodedPng png = DecodePng(image.EncodeToPNG(), PixelFormat::RGB24);
  ASSERT_EQ(png.pixels.size(), 12u);
  // A row is 2 pixels × 3 bytes, so index 6 starts the second stored row.
  EXPECT_EQ(png.pixels[0], 0);    // top row: untouched
  EXPECT_EQ(png.pixels[6], 255);  // bottom row: red
}

}  // namespace
}  // namespace engine
