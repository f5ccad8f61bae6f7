#include "engine/text/plain_decimal.h"

#include <charconv>
#include <cmath>

namespace engine {

std::optional<std::string> PlainDecimal(float value) {
  if (!std::isfinite(value)) return std::nullopt;
  // The longest texts are the largest float's 39 digits and the smallest subnormal's 45 places.
  char digits[64];
  // Fixed notation without a precision is the shortest text that reads back as the same value.
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
  if (error != std::errc{}) return std::nullopt;
  return std::string(digits, end);
}

}  // namespace engine
