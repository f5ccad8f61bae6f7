#include "backend/json/json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace Drennic {
namespace {

TEST(JsonWriter, TablesAndListsUseCommaBlankSeparators) {
  const JsonTable table{{"n", 1.5}, {"text", "line\nbreak"}};
  EXPECT_EQ(toJson(table), "{\"n\":1.5, \"text\":\"line\\nbreak\"}");
  EXPECT_EQ(toJson(JsonList{1, true, nullptr, JsonList{}, JsonTable{}}), "[1, true, null, [], {}]");
  EXPECT_EQ(toJson(JsonValue(JsonTable{{"a", JsonTable{{"b", JsonList{false}}}}})), "{\"a\":{\"b\":[false]}}");
  EXPECT_EQ(toJson(JsonValue("plain")), "\"plain\"");
}

// A character is a one-character text, never its code as a number; a text-to-text map is an object.
TEST(JsonWriter, CharactersAndTextMapsAreTexts) {
  EXPECT_EQ(toJson(JsonValue('x')), "\"x\"");
  EXPECT_EQ(toJson(JsonList{'"', 'a'}), "[\"\\\"\", \"a\"]");
  EXPECT_EQ(toJson(std::map<std::string, std::string>{{"b", "2"}, {"a", "line\n"}}),
            "{\"a\":\"line\\n\", \"b\":\"2\"}");
  EXPECT_EQ(toJson(std::map<std::string, std::string>{}), "{}");
}

struct EscapeCase {
  std::string text;
  std::string json;
};

TEST(JsonWriter, EscapesTextsToAscii) {
  const std::vector<EscapeCase> cases = {
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"back\\slash/slash", "\"back\\\\slash/slash\""},
      {"\b\t\n\f\r", "\"\\b\\t\\n\\f\\r\""},
      {std::string("\0\x01\x0b\x1f", 4), "\"\\u0000\\u0001\\u000b\\u001f\""},
      {" ~\x7f", "\" ~\\u007f\""},
      {"\u00e9\u20ac", "\"\\u00e9\\u20ac\""},
      {"\U0001F600", "\"\\ud83d\\ude00\""},  // above U+FFFF: a surrogate pair
      {"a\xff"
       "b",
       "\"a\\ufffdb\""},  // invalid UTF-8 is replaced
  };
  for (const EscapeCase& c : cases) {
    EXPECT_EQ(toJson(JsonValue(c.text)), c.json) << c.json;
  }
  EXPECT_EQ(toJson(JsonTable{{"k\"\u00e9", 1}}), "{\"k\\\"\\u00e9\":1}");
}

struct NumberCase {
  double value;
  std::string text;
};

// Fifteen digits unless those do not read back within range (near the largest doubles they round
// up past it); then the shortest text that reads back exactly.
TEST(JsonWriter, NumbersHave15SignificantDigitsWhereThoseReadBack) {
  const std::vector<NumberCase> cases = {
      {1500, "1500"},
      {-12, "-12"},
      {0, "0"},
      {-0.0, "-0"},
      {1.5, "1.5"},
      {0.1 + 0.2, "0.3"},
      {3.141592653589793, "3.14159265358979"},
      {123456789012345.0, "123456789012345"},
      {-999999999999999.0, "-999999999999999"},
      {1e15, "1e+15"},
      {1234567890123456.0, "1.23456789012346e+15"},
      {1e20, "1e+20"},
      {0.0001, "0.0001"},
      {0.00001, "1e-05"},
      {-2.5e-300, "-2.5e-300"},
      {5e-324, "4.94065645841247e-324"},
      {1.79769313486231e308, "1.79769313486231e+308"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {-1.7976931348623155e308, "-1.7976931348623155e+308"},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(toJson(JsonValue(c.value)), c.text);
  }
}

TEST(JsonWriter, NumbersWithoutJsonFormMakeTheWholeResultNone) {
  for (const double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(toJson(JsonValue(value)), std::nullopt);
    EXPECT_EQ(toJson(JsonTable{{"ok", 1}, {"z", JsonList{"x", value}}}), std::nullopt);
    EXPECT_EQ(NumberText(value), std::nullopt);
  }
}

}  // namespace
}  // namespace Drennic
