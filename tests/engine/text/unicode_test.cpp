#include "engine/text/unicode.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

TEST(Unicode, Utf16LengthCountsCodeUnits) {
  struct Case {
    std::string_view text;
    std::size_t length;
  };
  const Case cases[] = {
      {"", 0},
      {"abc", 3},
      {"\u00e9", 1},
      {"\u20ac", 1},
      {"\U0001F600", 2},    // outside the basic plane: a pair
      {"\xff", 1},          // invalid byte: one U+FFFD
      {"\xe2\x82", 2},      // truncated sequence: each byte
      {"\xed\xa0\x80", 3},  // encoded lone surrogate
      {"\xc0\xaf", 2},      // overlong "/"
  };
  for (const Case& c : cases) EXPECT_EQ(Utf16Length(c.text), c.length) << c.text;
}

TEST(Unicode, InvalidInputDecodesToReplacementCharacters) {
  EXPECT_EQ(DecodeUtf8("a\xff"
                       "b"),
            U"a\uFFFDb");
  EXPECT_EQ(FromUtf16(u"x\xD800y"), "x\uFFFDy");  // lone high surrogate
  EXPECT_EQ(FromUtf16(u"\xDC00"), "\uFFFD");
  EXPECT_EQ(FromUtf16(ToUtf16("h\u00e9\U0001F600")), "h\u00e9\U0001F600");
  EXPECT_EQ(EncodeUtf8(U"\U0010FFFF"), "\U0010FFFF");
}

TEST(Unicode, SlicesInCodeUnits) {
  const std::string text = "a\U0001F600b\u00e9";  // units: a, high, low, b, é
  EXPECT_EQ(Utf16Slice(text, 0, 1), "a");
  EXPECT_EQ(Utf16Slice(text, 1, 2), "\U0001F600");
  EXPECT_EQ(Utf16Slice(text, 3), "b\u00e9");
  EXPECT_EQ(Utf16Slice(text, 0, 2), "a\uFFFD");  // the cut half of a pair
  EXPECT_EQ(Utf16Slice(text, 2, 2), "\uFFFDb");
  EXPECT_EQ(Utf16Slice(text, 5), "");
  EXPECT_THROW(Utf16Slice(text, 4, 2), std::out_of_range);
  EXPECT_THROW(Utf16Slice(text, 6), std::out_of_range);
}

TEST(Unicode, ClassifiesLettersDigitsAndDirection) {
  EXPECT_TRUE(IsLetter(U'\u05D0'));
  EXPECT_TRUE(IsRightToLeftLetter(U'\u05D0'));
  EXPECT_TRUE(IsRightToLeftLetter(U'\u0628'));
  EXPECT_FALSE(IsRightToLeftLetter(U'\u0663'));  // Arabic-Indic three is a digit
  EXPECT_TRUE(IsDigit(U'\u0663'));
  EXPECT_FALSE(IsLetter(U'1'));
  EXPECT_TRUE(IsWhiteSpace(U'\u00A0'));
}

}  // namespace
}  // namespace engine
