#pragma once

#include <cmath>
#include <cstdint>

#include "engine/math/numeric_conversion.h"

namespace engine {

enum class MidpointRounding { ToEven, AwayFromZero };

// Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline float RoundHalfToEven(float value) { return std::nearbyint(value); }
inline double RoundHalfToEven(double value) { return std::nearbyint(value); }

inline double Round(double value, MidpointRounding mode) {
  return mode == MidpointRounding::ToEven ? std::nearbyint(value) : std::round(value);
}
inline float Round(float value, MidpointRounding mode) {
  return mode == MidpointRounding::ToEven ? std::nearbyint(value) : std::round(value);
}

// Rounds to `decimals` places (0..15) by scaling with a power of ten, in the arithmetic of the
// argument's type: a float is rounded in single precision. Other place counts are clamped.
double Round(double value, int decimals, MidpointRounding mode = MidpointRounding::ToEven);
float Round(float value, int decimals, MidpointRounding mode = MidpointRounding::ToEven);

inline std::int32_t RoundToInt(float value) { return FloatToInt(RoundHalfToEven(value)); }
inline std::int32_t FloorToInt(float value) { return FloatToInt(std::floor(value)); }
inline std::int32_t CeilToInt(float value) { return FloatToInt(std::ceil(value)); }

}  // namespace engine
