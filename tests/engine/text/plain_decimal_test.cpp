/*
 * Checks that PlainDecimal writes a float without an exponent, in digits that read back to the
 * very same bits, and that it returns nullopt for NaN and the infinities.
 */
#include "engine/text/plain_decimal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <limits>
#include <string>

namespace engine {
namespace {

float ReadBack(const std::string& text) {
  // Starts at 1 because from_chars leaves the value alone on failure, so a failed read can't pass
  // for zero.
  float value = 1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end must be reached too: from_chars stops quietly at the first character it can't use.
  EXPECT_TRUE(error == std::errc{} && end == text.data() + text.size()) << text;
  return value;
}

// Unlike ==, this tells -0.0f from 0.0f.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(PlainDecimal, WritesTheShortestDigitsWithoutAnExponent) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {0.0f, "0"},
      {-0.0f, "-0"},
      {1e-7f, "0.0000001"},
      {0.1f, "0.1"},
      {-2.5f, "-2.5"},
      // Zeros in place of the digits past the shortest would be as long: the exact value is closer.
      {3.4028235e38f, "340282346638528859811704183484516925440"},
      {std::numeric_limits<float>::denorm_min(), "0.000000000000000000000000000000000000000000001"},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> text = PlainDecimal(c.value);
    ASSERT_TRUE(text.has_value()) << c.text;
    EXPECT_EQ(*text, c.text);
    EXPECT_EQ(text->find_first_of("eE"), std::string::npos) << *text;
    EXPECT_TRUE(SameBits(ReadBack(*text), c.value)) << *text;
  }
}

TEST(PlainDecimal, RefusesValuesThatHaveNoDecimalText) {
  for (const float value : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()}) {
    EXPECT_EQ(PlainDecimal(value), std::nullopt) << value;
  }
}

}  // namespace
}  // namespace engine
