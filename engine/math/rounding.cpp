/*
 * Rounds to decimal places through one template, which scales the value up, rounds it whole and
 * scales it back.
 */
#include "engine/math/rounding.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kMaxDecimals = 15;
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The negated comparison also returns NaN and infinities unchanged. With 2 decimals, 0.125 becomes
// 12.5, then 12 to even (0.12) or 13 away from zero (0.13).
template <typename T>
T RoundScaled(T value, int decimals, MidpointRounding mode) {
  // Values this large have no fraction digits left to round.
  if (!(std::fabs(value) < T(1e16))) return value;
  const T power = static_cast<T>(kPowersOfTen[std::clamp(decimals, 0, kMaxDecimals)]);
  return Round(static_cast<T>(value * power), mode) / power;
}

}  // namespace

double Round(double value, int decimals, MidpointRounding mode) { return RoundScaled(value, decimals, mode); }
float Round(float value, int decimals, MidpointRounding mode) { return RoundScaled(value, decimals, mode); }

}  // namespace engine
