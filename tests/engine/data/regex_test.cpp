/*
 * These tests check a regular expression wrapper through its results: whole and partial matches,
 * positions and groups, repeated matching, replacement through a callback, and the errors bad
 * patterns raise. A result's group 0 is the whole match, and its position counts from the start of
 * the text. FindAll and ReplaceAll walk the text from match to match, so their cases cover empty
 * matches and anchors.
 */
#include "engine/data/regex.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/engine/data/data_error_text.h"

namespace {

using engine::Regex;
using engine::RegexMatch;

std::vector<std::string> WholeMatches(const Regex& regex, std::string_view text) {
  std::vector<std::string> found;
  for (const RegexMatch& match : regex.FindAll(text)) found.push_back(match.groups[0]);
  return found;
}

TEST(RegexTest, FullAndPartialMatchWithOptionalCaseFolding) {
  const char* address = R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)";
  const Regex exact("[a-z]+@example\\.com");
  const Regex folded("[a-z]+@example\\.com", {.caseInsensitive = true});
  EXPECT_TRUE(exact.FullMatch("joe@example.com"));
  EXPECT_FALSE(exact.FullMatch("Joe@Example.COM"));
  EXPECT_TRUE(folded.FullMatch("Joe@Example.COM"));
  EXPECT_FALSE(exact.FullMatch("mail joe@example.com"));
  EXPECT_TRUE(exact.PartialMatch("mail joe@example.com now"));
  EXPECT_TRUE(Regex(address).FullMatch("a@b.c"));
  EXPECT_FALSE(Regex(address).PartialMatch("a b@c.d"));
}

TEST(RegexTest, FindReportsPositionAndGroups) {
  const auto match = Regex(R"(\b[^\[\]]+\[(.*)\]$)").Find("min[stat[a],stat[b]]");
  ASSERT_TRUE(match.has_value());
  EXPECT_EQ(match->position, 0u);
  // The greedy group runs to the last bracket because \]$ needs the end of the text, so the inner
  // brackets stay inside group 1.
  EXPECT_EQ(match->groups, (std::vector<std::string>{"min[stat[a],stat[b]]", "stat[a],stat[b]"}));

  const auto optional = Regex("(a)|(b)").Find("xb");
  ASSERT_TRUE(optional.has_value());
  EXPECT_EQ(optional->position, 1u);
  // A group that took no part is an empty string rather than left out, so "b" keeps its index 2.
  EXPECT_EQ(optional->groups, (std::vector<std::string>{"b", "", "b"}));
  EXPECT_FALSE(Regex("z").Find("abc").has_value());
}

TEST(RegexTest, FindAllStepsOverEmptyMatchesByWholeCharacters) {
  EXPECT_EQ(WholeMatches(Regex("[0-9]+"), "a1b22c333"), (std::vector<std::string>{"1", "22", "333"}));
  // "aü" is two characters in three UTF-8 bytes. The empty matches fall before a, before ü and at
  // the end; stepping by bytes would add a fourth inside ü.
  EXPECT_EQ(WholeMatches(Regex("x*"), "aü"), (std::vector<std::string>{"", "", ""}));
  // The anchor means the start of the text, not the place where the search resumes after a match.
  EXPECT_EQ(WholeMatches(Regex("^a"), "aaa"), (std::vector<std::string>{"a"}));
}

TEST(RegexTest, ReplaceAllHandsEachMatchToTheReplacement) {
  const Regex domain("(@)(.+)$");
  EXPECT_EQ(
      domain.ReplaceAll("joe@Host.com", [](const RegexMatch& m) { return m.groups[1] + "<" + m.groups[2] + ">"; }),
      "joe@<Host.com>");
  EXPECT_EQ(Regex("o").ReplaceAll("foo boo", [](const RegexMatch&) { return std::string("0"); }), "f00 b00");
  EXPECT_EQ(Regex("q").ReplaceAll("abc", [](const RegexMatch&) { return std::string("!"); }), "abc");
}

TEST(RegexTest, ABadPatternIsAClearError) {
  // The last pattern is a back reference, which is refused like the malformed ones.
  for (const char* pattern : {"(unclosed", "[z-a]", "a**", R"((a)\1)"}) {
    EXPECT_THAT(data_test::DataErrorText([&] { Regex{pattern}; }),
                ::testing::StartsWith("Bad regular expression \"" + std::string(pattern) + "\": "));
  }
}

// The pattern that makes a backtracking matcher take exponential time: on a linear one
// a long text still takes a handful of milliseconds. The bound is loose on purpose.
TEST(RegexTest, APathologicalPatternStaysLinear) {
  const Regex nested("(a+)+$");
  const std::string text = std::string(100000, 'a') + "!";
  const auto start = std::chrono::steady_clock::now();
  // The final "!" defeats the $ anchor, so no run of a's can end in a match and the matcher must
  // rule out every start.
  EXPECT_FALSE(nested.PartialMatch(text));
  EXPECT_FALSE(Regex("(x+x+)+y").FullMatch(std::string(5000, 'x')));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
}

}  // namespace
