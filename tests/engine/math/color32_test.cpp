/*
 * Checks that float colour channels are clamped to the range 0 to 1, scaled by 255 and rounded to
 * the nearest byte, so 0.25 becomes 63.75 and then 64, while NaN becomes 0.
 */
#include "engine/math/color32.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(Color32Test, ChannelsAreClampedScaledAndRoundedHalfToEven) {
  const struct {
    float channel;
    std::uint8_t byte;
  } cases[] = {
      {0.0f, 0},   {1.0f, 255},
      {-0.5f, 0},  {2.0f, 255},
      {0.5f, 128},  // 127.5 goes to the even 128
      {0.25f, 64}, {std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const auto& [channel, byte] : cases) {
    SCOPED_TRACE(channel);
    EXPECT_EQ(ChannelToByte(channel), byte);
  }
  EXPECT_EQ(Color32::FromColor({1.0f, 0.0f, 0.5f, 0.25f}), (Color32{255, 0, 128, 64}));
}

}  // namespace
}  // namespace engine
