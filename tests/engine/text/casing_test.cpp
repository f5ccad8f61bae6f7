/*
 * Checks case mapping, title case, ordering and caseless equality of UTF-8 text, with letters
 * beyond ASCII, text without case and an invalid byte among the inputs.
 */
#include "engine/text/casing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(Casing, UpperAndLowerBeyondAscii) {
  // The sharp s stays as it is instead of growing into "SS".
  EXPECT_EQ(ToUpper("gr\u00fc\u00dfe \u00e9t\u00e9 \u03c3\u03bf\u03c6\u03af\u03b1 \u043f\u0440\u0438"),
            "GR\u00dc\u00dfE \u00c9T\u00c9 \u03a3\u039f\u03a6\u038a\u0391 \u041f\u0420\u0418");
  EXPECT_EQ(ToLower("\u00c9COLE \u0141\u00d3D\u0179 \u0130"), "\u00e9cole \u0142\u00f3d\u017a i");
  EXPECT_EQ(ToUpper("\u05e9\u05dc\u05d5\u05dd 42"), "\u05e9\u05dc\u05d5\u05dd 42");  // no case: kept
  EXPECT_EQ(ToUpper("\xff"), "\uFFFD");
}

TEST(Casing, TitleCaseKeepsAcronyms) {
  EXPECT_EQ(ToTitleCase("the QUICK brown fox's tail"), "The QUICK Brown Fox's Tail");
  EXPECT_EQ(ToTitleCase("hELLO-wORLD"), "Hello-World");
}

TEST(Casing, CultureOrderIsCaseAndAccentInsensitiveFirst) {
  std::vector<std::string> words = {"banana", "Apple", "apple", "\u00e9clair", "eclair", "Zebra", "10", "2", " z", "b"};
  std::sort(words.begin(), words.end(),
            [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
  // Blanks come before digits and digits before letters. Digits compare as text, so "10" precedes
  // "2". Case and accent only break ties: "apple" before "Apple", "eclair" before its accented
  // twin, yet both of these before "Zebra".
  const std::vector<std::string> expected = {" z", "10",     "2",      "apple",       "Apple",
                                             "b",  "banana", "eclair", "\u00e9clair", "Zebra"};
  EXPECT_EQ(words, expected);
  EXPECT_EQ(CompareText("abc", "abc"), 0);
  EXPECT_LT(CompareText("ab", "abc"), 0);
  EXPECT_GT(CompareText("1.0.10", "1.0.1"), 0);
}

TEST(Casing, OrdinalIgnoreCase) {
  EXPECT_TRUE(EqualsIgnoreCase("Player", "pLAYER"));
  EXPECT_FALSE(EqualsIgnoreCase("Player", "Players"));
}

}  // namespace
}  // namespace engine
