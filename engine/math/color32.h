#pragma once

#include <cstdint>

#include "engine/math/color.h"

namespace engine {

// A channel in 0..1 as a byte: clamped, times 255, rounded half to even (NaN gives 0).
std::uint8_t ChannelToByte(float channel);

// RGBA in bytes, for settings stored at 8 bits a channel.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
      : r(red), g(green), b(blue), a(alpha) {}

  static Color32 FromColor(const Color& color) {
    return {ChannelToByte(color.r), ChannelToByte(color.g), ChannelToByte(color.b), ChannelToByte(color.a)};
  }

  constexpr bool operator==(const Color32&) const = default;
};

}  // namespace engine
