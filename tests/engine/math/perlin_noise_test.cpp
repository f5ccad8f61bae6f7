/*
 * Checks the noise by its statistical and geometric properties instead of stored samples. It must
 * average about one half, use most of the range 0 to 1, equal one half at whole-number points and
 * change without jumps between them.
 */
#include "engine/math/perlin_noise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

TEST(PerlinNoiseTest, ItSpansAboutZeroToOneAroundOneHalf) {
  float lowest = 1.0f;
  float highest = 0.0f;
  double sum = 0.0;
  constexpr int kSide = 200;
  for (int i = 0; i < kSide; ++i) {
    for (int j = 0; j < kSide; ++j) {
      // A step of 0.137 spreads the samples over the inside of the cells, and the offset of -13
      // takes x through negative values as well.
      const float value = PerlinNoise(static_cast<float>(i) * 0.137f - 13.0f, static_cast<float>(j) * 0.137f + 4.0f);
      lowest = std::min(lowest, value);
      highest = std::max(highest, value);
      sum += value;
    }
  }
  EXPECT_GE(lowest, -0.05f);
  EXPECT_LE(highest, 1.05f);
  // The bounds above would also pass for a constant; these two demand real variation.
  EXPECT_LT(lowest, 0.2f);
  EXPECT_GT(highest, 0.8f);
  EXPECT_NEAR(sum / (kSide * kSide), 0.5, 0.05);
}

TEST(PerlinNoiseTest, ItIsOneHalfAtWholeNumbersAndSmoothBetweenThem) {
  for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, std::pair{3.0f, 7.0f}, std::pair{-2.0f, 5.0f}}) {
    EXPECT_NEAR(PerlinNoise(x, y), 0.5f, 1e-6f) << x << ", " << y;
  }
  float steepest = 0.0f;
  for (int i = 0; i < 1000; ++i) {
    const float x = static_cast<float>(i) * 0.0113f;
    const float y = 2.5f - static_cast<float>(i) * 0.007f;
    steepest = std::max({steepest, std::abs(PerlinNoise(x + 1e-3f, y) - PerlinNoise(x, y)),
                         std::abs(PerlinNoise(x, y + 1e-3f) - PerlinNoise(x, y))});
  }
  // A thousandth of a unit moves the noise by a few thousandths at most.
  EXPECT_LT(steepest, 5e-3f);
  // Points one whole unit apart differ, so the pattern does not simply repeat from cell to cell.
  EXPECT_NE(PerlinNoise(0.3f, 0.6f), PerlinNoise(1.3f, 0.6f));
}

}  // namespace
}  // namespace engine
