#include "backend/json/json_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Drennic {
namespace {

JsonValue Read(std::string_view text) {
  JsonReadResult result = ReadJson(text);
  EXPECT_TRUE(result.value) << text << ": " << result.error.reason << " at " << result.error.index;
  return result.value.value_or(JsonValue());
}

TEST(JsonReader, ReadsEveryKindOfValue) {
  const JsonValue value = Read(
      " {\"text\" : \"a\\\"b\\\\c\\/d\\b\\f\\n\\r\\t\", \"int\":12, \"real\":-1.5e3, \"yes\":true,"
      "\r\n\t\"no\":false, \"none\":null, \"list\":[1, \"two\", [], {}], \"table\":{\"k\":{\"n\":0}}} ");
  const JsonTable expected{
      {"text", "a\"b\\c/d\b\f\n\r\t"},
      {"int", 12},
      {"real", -1500.0},
      {"yes", true},
      {"no", false},
      {"none", nullptr},
      {"list", JsonList{1, "two", JsonList{}, JsonTable{}}},
      {"table", JsonTable{{"k", JsonTable{{"n", 0}}}}},
  };
  EXPECT_EQ(value, JsonValue(expected));
}

TEST(JsonReader, TopLevelScalarsAndRepeatedKeys) {
  EXPECT_EQ(Read("\"only\""), JsonValue("only"));
  EXPECT_EQ(Read("0.25"), JsonValue(0.25));
  EXPECT_EQ(Read("null"), JsonValue());
  // A table holds one value per key: the last one read.
  EXPECT_EQ(Read("{\"a\":1, \"a\":2}"), JsonValue(JsonTable{{"a", 2}}));
}

TEST(JsonReader, TextAfterTheFirstValueIsIgnored) {
  EXPECT_EQ(Read("{\"a\":1} trailing ]]"), JsonValue(JsonTable{{"a", 1}}));
  EXPECT_EQ(Read("[true]x"), JsonValue(JsonList{true}));
  EXPECT_EQ(Read("12abc"), JsonValue(12));
}

TEST(JsonReader, NumbersAtTheEdgesOfTheDoubleRange) {
  EXPECT_EQ(Read("1e-400"), JsonValue(0.0));
  EXPECT_EQ(Read("0.000000000000000000001e-400"), JsonValue(0.0));
  EXPECT_EQ(Read("1.7976931348623157e308"), JsonValue(1.7976931348623157e308));
  EXPECT_EQ(Read("4e-320"), JsonValue(4e-320));
  EXPECT_EQ(Read("-0"), JsonValue(-0.0));
}

// A leading UTF-8 byte-order mark is a common slip of files saved by editors; it is skipped once.
TEST(JsonReader, SkipsOneLeadingByteOrderMark) {
  EXPECT_EQ(Read("\xEF\xBB\xBF{\"success\":true}"), JsonValue(JsonTable{{"success", true}}));
  EXPECT_EQ(Read("\xEF\xBB\xBF [1]"), JsonValue(JsonList{1}));
  EXPECT_EQ(Read("\"\xEF\xBB\xBF\""), JsonValue("\xEF\xBB\xBF"));  // inside a text it is a character
}

struct SyntaxErrorCase {
  std::string text;
  std::size_t index;
  std::string_view reason;
};

TEST(JsonReader, SyntaxErrorsNameTheSpot) {
  const std::vector<SyntaxErrorCase> cases = {
      {"", 0, "unexpected end of text"},
      {"   ", 3, "unexpected end of text"},
      {"{\"a\":1", 6, "unexpected end of text"},
      {"[1, 2", 5, "unexpected end of text"},
      {"{\"a\"", 4, "unexpected end of text"},
      {"\"open", 5, "unterminated text"},
      {"\"ends in \\", 10, "unterminated text"},
      {"\"bad \\x escape\"", 5, "unknown escape"},
      {"\"\\'\"", 1, "unknown escape"},
      {"\"\\u12\"", 1, "\\u needs four hexadecimal digits"},
      {"\"\\u12G4\"", 1, "\\u needs four hexadecimal digits"},
      {"{\"a\" 1}", 5, "expected ':'"},
      {"{a:1}", 1, "expected a text key"},
      {"{\"a\":1,}", 7, "expected a text key"},
      {"{\"a\":1 \"b\":2}", 7, "expected ',' or '}'"},
      {"[1 2]", 3, "expected ',' or ']'"},
      {"[1,]", 3, "unexpected character"},
      {"tru", 0, "unknown literal"},
      {"nul", 0, "unknown literal"},
      {"+1", 0, "unexpected character"},
      {"-", 0, "malformed number"},
      {"[1.2.3]", 1, "malformed number"},
      {"1e+", 0, "malformed number"},
      {"2-1", 0, "malformed number"},
      {"1e400", 0, "number out of range"},
      {"[-1e99999999999999999999]", 1, "number out of range"},
      // Only one mark, and only before everything else.
      {"\xEF\xBB\xBF", 3, "unexpected end of text"},
      {"\xEF\xBB\xBF\xEF\xBB\xBF{}", 3, "unexpected character"},
      {" \xEF\xBB\xBF{}", 1, "unexpected character"},
      {"\xEF\xBB{}", 0, "unexpected character"},
  };
  for (const SyntaxErrorCase& c : cases) {
    const JsonReadResult result = ReadJson(c.text);
    EXPECT_FALSE(result.value) << c.text;
    EXPECT_EQ(result.error.index, c.index) << c.text;
    EXPECT_EQ(result.error.reason, c.reason) << c.text;
  }
}

TEST(JsonReader, NestingIsLimitedTo512) {
  const auto nested = [](int depth, char open, char close) {
    return std::string(depth, open) + std::string(depth, close);
  };
  EXPECT_TRUE(ReadJson(nested(512, '[', ']')).value);
  std::string objects;
  for (int i = 0; i < 512; ++i) objects += "{\"k\":";
  EXPECT_TRUE(ReadJson(objects + "0" + std::string(512, '}')).value);

  for (const std::string& deep : {nested(513, '[', ']'), "[" + objects + "0" + std::string(512, '}') + "]"}) {
    const JsonReadResult result = ReadJson(deep);
    EXPECT_FALSE(result.value);
    EXPECT_EQ(result.error.reason, "nesting deeper than 512");
  }
  // Far deeper input fails the same way instead of exhausting the stack.
  EXPECT_FALSE(ReadJson(std::string(1'000'000, '[')).value);
}

struct TextCase {
  std::string json;
  std::string expected;
};

TEST(JsonReader, TextsAreValidUtf8) {
  const std::vector<TextCase> cases = {
      {"\"\\u00e9\\u20AC\"", "\u00e9\u20ac"},
      {"\"\\ud83d\\ude00\"", "\U0001F600"},               // a surrogate pair is joined
      {"\"\\ud83d\"", "\uFFFD"},                          // lone high surrogate
      {"\"\\ude00x\"", "\uFFFDx"},                        // lone low surrogate
      {"\"\\ud83d\\u0041\"", "\uFFFDA"},                  // high followed by no low
      {"\"\\ud83d\\ud83d\\ude00\"", "\uFFFD\U0001F600"},  // the second high pairs
      {"\"\\u0000\"", std::string(1, '\0')},
      {"\"raw \xc3\xa9 \xf0\x9f\x98\x80\"", "raw \u00e9 \U0001F600"},  // raw UTF-8 kept
      {"\"\xff\"", "\uFFFD"},                                          // invalid byte
      {"\"\xc3\"", "\uFFFD"},                                          // truncated sequence
      {"\"\xc0\xaf\"", "\uFFFD\uFFFD"},                                // overlong form
      {"\"\xed\xa0\x80\"", "\uFFFD\uFFFD\uFFFD"},                      // encoded surrogate
      {"\"\xc3\\n\"", "\uFFFD\n"},                                     // cut by an escape
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(Read(c.json), JsonValue(c.expected)) << c.json;
  }
}

}  // namespace
}  // namespace Drennic
