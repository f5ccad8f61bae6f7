#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/culture.h"

namespace engine {

// Numbers as text. Standard formats: "C" "D" "E" "F" "G" "N" "P" "R" "X" with an optional
// precision from 0 to 99 ("N0", "F2", "D2", "X8"); a letter followed by digits is always a
// standard format. Anything else is a custom pattern of 0 # . , % ‰ ; with 'quoted' and
// \escaped literals ("0.00", "###,###,##0.00"). Midpoints round away from zero. An empty
// format is the general form: integers in full, doubles to 15 significant digits, floats in
// the shortest text that reads back as the same float ("50", "33.3"). Throws FormatError for a
// bad standard format (an unknown letter, "D" on a fraction, a precision past 99), whatever
// the value, NaN and the infinities included.
struct IntegerValue {
  std::uint64_t magnitude = 0;
  bool negative = false;
  int bits = 64;  // width of the source type, for the two's complement "X" of negatives
};

std::string FormatInteger(IntegerValue value, std::string_view format, const Culture& culture);
std::string FormatDouble(double value, std::string_view format, const Culture& culture);
std::string FormatFloat(float value, std::string_view format, const Culture& culture);

template <std::integral T>
requires(!std::same_as<T, bool>) constexpr IntegerValue ToIntegerValue(T value) {
  const bool negative = value < 0;
  // Negate in unsigned arithmetic so the most negative value has a magnitude too.
  const auto magnitude =
      negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  return {magnitude, negative, static_cast<int>(sizeof(T) * 8)};
}

template <std::integral T>
requires(!std::same_as<T, bool>) std::string
    ToText(T value, std::string_view format = {}, const Culture& culture = Culture::Current()) {
  return FormatInteger(ToIntegerValue(value), format, culture);
}
inline std::string ToText(double value, std::string_view format = {}, const Culture& culture = Culture::Current()) {
  return FormatDouble(value, format, culture);
}
inline std::string ToText(float value, std::string_view format = {}, const Culture& culture = Culture::Current()) {
  return FormatFloat(value, format, culture);
}

}  // namespace engine
