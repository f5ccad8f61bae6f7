#include "backend/json/backend_json.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "backend/json/backend_json_extensions.h"
#include "backend/json/json_writer.h"
#include "engine/core/static_reset.h"
#include "tests/support/engine_test.h"

namespace Drennic {
namespace {

class BackendJsonTest : public test_support::EngineTest {
 protected:
  void SetUp() override { engine::StaticReset::RunAll(); }
};

TEST_F(BackendJsonTest, RemembersWhereTheLastParseFailed) {
  EXPECT_TRUE(BackendJson::lastDecodeSuccessful());
  EXPECT_EQ(BackendJson::getLastErrorIndex(), -1);

  EXPECT_FALSE(BackendJson::Decode("{\"name\":\"x\", \"count\":12, oops: 1, \"more\":\"text here\"}"));
  EXPECT_FALSE(BackendJson::lastDecodeSuccessful());
  EXPECT_EQ(BackendJson::getLastErrorIndex(), 25);
  EXPECT_EQ(BackendJson::getLastErrorSnippet(), ":12, oops: 1, \"more\"");
  EXPECT_EQ(BackendJson::getLastErrorReason(), "expected a text key");

  // Clipped to the text at both ends.
  EXPECT_FALSE(BackendJson::Decode("[x"));
  EXPECT_EQ(BackendJson::getLastErrorIndex(), 1);
  EXPECT_EQ(BackendJson::getLastErrorSnippet(), "[x");

  // The snippet keeps whole characters, so it is valid text for a log line.
  EXPECT_FALSE(BackendJson::Decode("[\"\u00e9\u00e9\u00e9\", @]"));
  EXPECT_EQ(BackendJson::getLastErrorIndex(), 11);
  EXPECT_EQ(BackendJson::getLastErrorSnippet(), "\u00e9\", @]");

  EXPECT_TRUE(BackendJson::Decode("[1]"));
  EXPECT_TRUE(BackendJson::lastDecodeSuccessful());
  EXPECT_EQ(BackendJson::getLastErrorIndex(), -1);
  EXPECT_EQ(BackendJson::getLastErrorSnippet(), "");
}

TEST_F(BackendJsonTest, ShorthandsKeepOnlyTheirKind) {
  EXPECT_EQ(hashtableFromJson("{\"a\":[1]}"), (JsonTable{{"a", JsonList{1}}}));
  EXPECT_EQ(hashtableFromJson("[1]"), std::nullopt);
  EXPECT_EQ(hashtableFromJson("not json"), std::nullopt);
  EXPECT_EQ(arrayListFromJson("[1, \"a\"]"), (JsonList{1, "a"}));
  EXPECT_EQ(arrayListFromJson("{}"), std::nullopt);
  EXPECT_EQ(arrayListFromJson(""), std::nullopt);
}

struct TextOfCase {
  JsonValue value;
  std::string text;
};

TEST_F(BackendJsonTest, TextOfAValue) {
  const std::vector<TextOfCase> cases = {
      {"as is", "as is"},
      {nullptr, ""},
      {1500, "1500"},
      {-7, "-7"},
      {9007199254740992.0, "9007199254740992"},  // whole numbers keep every digit
      {1e20, "1e+20"},                           // beyond 64-bit integers
      {1.25, "1.25"},
      {true, "true"},
      {JsonTable{{"a", 1}}, "{\"a\":1}"},
      {JsonList{"x"}, "[\"x\"]"},
  };
  for (const TextOfCase& c : cases) {
    EXPECT_EQ(TextOf(c.value), c.text);
  }
}

TEST_F(BackendJsonTest, IntegersReadFromTheValueText) {
  EXPECT_EQ(Int64Of(JsonValue("12")), 12);
  EXPECT_EQ(Int64Of(JsonValue(12)), 12);
  EXPECT_EQ(Int64Of(JsonValue(" -3 ")), -3);
  EXPECT_EQ(Int64Of(JsonValue("9223372036854775807")), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(Int64Of(JsonValue(12.5)), std::nullopt);
  EXPECT_EQ(Int64Of(JsonValue("12x")), std::nullopt);
  EXPECT_EQ(Int64Of(JsonValue(true)), std::nullopt);
  EXPECT_EQ(Int32Of(JsonValue(2147483647)), 2147483647);
  EXPECT_EQ(Int32Of(JsonValue("2147483648")), std::nullopt);
}

TEST_F(BackendJsonTest, NestedObjectsMayTravelAsJsonText) {
  EXPECT_EQ(TableOf(JsonValue(JsonTable{{"a", 1}})), (JsonTable{{"a", 1}}));
  EXPECT_EQ(TableOf(JsonValue("{\"a\":1}")), (JsonTable{{"a", 1}}));
  EXPECT_EQ(TableOf(JsonValue("[1]")), std::nullopt);
  EXPECT_EQ(TableOf(JsonValue(5)), std::nullopt);
  EXPECT_EQ(ListOf(JsonValue("[{}]")), (JsonList{JsonTable{}}));
  EXPECT_EQ(ListOf(JsonValue(JsonList{2})), (JsonList{2}));
  EXPECT_EQ(ListOf(JsonValue("{}")), std::nullopt);
}

TEST_F(BackendJsonTest, WrittenValuesReadBackEqual) {
  const JsonTable table{
      {"Coins", 1500},
      {"ratio", 0.125},
      {"big", -1.5e300},
      {"tiny", 2.5e-300},
      {"name", "Zo\u00eb \U0001F600 \"quoted\"\n\ttab \\ /"},
      {"control", std::string("\0\x1f\x7f", 3)},
      {"flags", JsonList{true, false, nullptr}},
      {"nested", JsonTable{{"", JsonList{JsonList{}, JsonTable{}}}, {"\u00e9", "x"}}},
  };
  const std::optional<std::string> text = toJson(table);
  ASSERT_TRUE(text);
  EXPECT_EQ(hashtableFromJson(*text), table);
}

TEST_F(BackendJsonTest, NumbersSettleAfterOneWrite) {
  // Fifteen digits can drop the last bits of a double, but what was written once reads back
  // to a value that writes the same text again.
  for (const double value : {0.1 + 0.2, 2.0 / 3.0, 1.0 / 3e200, 123456789.123456789}) {
    const std::string once = *toJson(JsonValue(value));
    const std::optional<JsonValue> read = BackendJson::Decode(once);
    ASSERT_TRUE(read);
    EXPECT_EQ(toJson(*read), once);
  }
}

}  // namespace
}  // namespace Drennic
