/*
 * Checks the MD5 and SHA-1 hex text of fixed inputs, including empty input.
 */
#include "engine/data/digest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DigestTest, KnownVectorsInLowerCaseHex) {
  struct Case {
    std::string bytes;
    const char* md5;
    const char* sha1;
  };
  // The last input gives its length explicitly, so the leading zero byte is hashed along with
  // 0xff; a plain literal would yield an empty string.
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72", "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6",
       "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"},
      {std::string("\0\xff", 2), "d07d34efac6328007ad67c7e0a985e00", "aa3e5dcdd77b153f2e59bd0d8794fde33cb4e486"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::Md5Hex(c.bytes), c.md5) << c.bytes;
    EXPECT_EQ(engine::Sha1Hex(c.bytes), c.sha1) << c.bytes;
  }
}

}  // namespace
