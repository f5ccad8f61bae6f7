/*
 * Checks Base64 in both directions against fixed pairs, then checks that decoding rejects text
 * outside the padded standard form and says where it went wrong.
 */
#include "engine/data/base64.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/data/data_error_text.h"

namespace {

using engine::Base64Decode;
using engine::Base64Encode;

TEST(Base64Test, KnownVectorsBothWays) {
  struct Case {
    std::string bytes;
    const char* text;
  };
  // The byte strings with zeros pass an explicit length, since a plain literal would end at the
  // first zero. Sixty bytes become 80 characters with no line break.
  const Case cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foobar", "Zm9vYmFy"},
      {std::string("\x01\x01\x00\x00\x00\xfe\xff\xff\xff", 9), "AQEAAAD+////"},
      {std::string("\x02\x03\x00\x00\x00\x05", 6), "AgMAAAAF"},
      {std::string(60, 'x'), "eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Base64Encode(c.bytes), c.text);
    EXPECT_EQ(Base64Decode(c.text), c.bytes) << c.text;
  }
}

TEST(Base64Test, DecodeRefusesTextOutsideTheStandardForm) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Length is checked before characters, so a trailing newline is reported as length 5. In "Zh=="
  // the h stands for 100001, whose last four bits lie past the single byte and are not zero.
  const Case cases[] = {
      {"Zg=", "length 3 is not a multiple of 4"},
      {"Zm9v\n", "length 5 is not a multiple of 4"},
      {"Zm 9", "unexpected character at offset 2"},
      {"Zm-_", "unexpected character at offset 2"},
      {"Z===", "unexpected character at offset 1"},
      {"Zg==Zm8=", "unexpected character at offset 2"},
      {"====", "unexpected character at offset 0"},
      // Bits past the last byte must be zero, so each byte string has one text.
      {"ull=", "bits past the end of the data at offset 2"},
      {"Zh==", "bits past the end of the data at offset 1"},
      {"Zm9vZm9=", "bits past the end of the data at offset 6"},
  };
  for (const Case& c : cases) {
    EXPECT_THAT(data_test::DataErrorText([&] { Base64Decode(c.text); }), ::testing::HasSubstr(c.message)) << c.text;
  }
}

}  // namespace
