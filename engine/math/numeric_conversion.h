#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace engine {

// The one float-to-integer conversion: truncates toward zero, NaN gives 0, values past the
// target's range give its nearest end. A plain cast would be undefined behaviour there.
template <std::integral Int = std::int32_t, std::floating_point Float>
constexpr Int FloatToInt(Float value) {
  if (value != value) return 0;  // NaN
  // The limits as floats: the lowest is a power of two and exact; the first value past the
  // highest is too.
  constexpr auto lowest = static_cast<Float>(std::numeric_limits<Int>::min());
  constexpr auto past_highest = static_cast<Float>(std::numeric_limits<Int>::max() / 2 + 1) * 2;
  if (value <= lowest) return std::numeric_limits<Int>::min();
  if (value >= past_highest) return std::numeric_limits<Int>::max();
  return static_cast<Int>(value);
}

// Explicit wrap-around arithmetic for counters allowed to wrap (two's complement, no UB).
template <std::integral Int>
constexpr Int WrappingAdd(Int a, Int b) {
  using Unsigned = std::make_unsigned_t<Int>;
  return static_cast<Int>(static_cast<Unsigned>(static_cast<Unsigned>(a) + static_cast<Unsigned>(b)));
}
template <std::integral Int>
constexpr Int WrappingSubtract(Int a, Int b) {
  using Unsigned = std::make_unsigned_t<Int>;
  return static_cast<Int>(static_cast<Unsigned>(static_cast<Unsigned>(a) - static_cast<Unsigned>(b)));
}
template <std::integral Int>
constexpr Int WrappingMultiply(Int a, Int b) {
  // Promote small types to an unsigned type at least as wide as int so the product cannot overflow.
  using Unsigned = std::common_type_t<std::make_unsigned_t<Int>, unsigned>;
  return static_cast<Int>(static_cast<Unsigned>(a) * static_cast<Unsigned>(b));
}

template <std::integral Int>
constexpr Int SaturatingAdd(Int a, Int b) {
  Int result{};
  if (!__builtin_add_overflow(a, b, &result)) return result;
  return b > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}
template <std::integral Int>
constexpr Int SaturatingSubtract(Int a, Int b) {
  Int result{};
  if (!__builtin_sub_overflow(a, b, &result)) return result;
  return b < 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

// Whether bit `index` of a 32-bit mask is set; an index outside 0..31 is no bit.
constexpr bool HasBit(std::int32_t mask, int index) {
  return index >= 0 && index < 32 && ((static_cast<std::uint32_t>(mask) >> index) & 1u) != 0;
}

}  // namespace engine
