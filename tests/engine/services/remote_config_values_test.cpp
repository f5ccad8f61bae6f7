/*
 * Covers parsing a configuration text, reading typed values from it, and hashing the result.
 * Parsing accepts a JSON object alone and explains a refusal through its error argument. The typed
 * reads answer the caller's default for a missing key or an unsuitable kind of value.
 */
#include "engine/services/remote_config_values.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

// Records a failure with the parse error, then answers an empty set, so a test goes on without
// touching an empty optional.
RemoteConfigValues ParseOrFail(std::string_view text) {
  std::string error;
  std::optional<RemoteConfigValues> values = RemoteConfigValues::Parse(text, error);
  EXPECT_TRUE(values) << error;
  return values.value_or(RemoteConfigValues{});
}

TEST(RemoteConfigValues, TypedReadsAnswerTheDefaultForOtherKinds) {
  const RemoteConfigValues values =
      ParseOrFail(R"({"coins":5,"huge":5000000000,"ratio":1.5,"visible":true,"host":"pay.example","nested":{"a":1},)"
                  R"("list":[1,2],"nothing":null})");
  EXPECT_EQ(values.GetInt("coins", 9), 5);
  // 5000000000 is above 2147483647, the largest 32-bit int, so the default 9 comes back and not a
  // truncated number; GetLong below reads it whole.
  EXPECT_EQ(values.GetInt("huge", 9), 9);
  EXPECT_EQ(values.GetInt("ratio", 9), 9);
  EXPECT_EQ(values.GetInt("host", 9), 9);
  EXPECT_EQ(values.GetInt("missing", 9), 9);
  EXPECT_EQ(values.GetLong("huge", 9), 5000000000);
  EXPECT_EQ(values.GetFloat("ratio", 9), 1.5f);
  // A whole number widens to a float, but true does not become 1.
  EXPECT_EQ(values.GetFloat("coins", 9), 5.0f);
  EXPECT_EQ(values.GetFloat("visible", 9), 9.0f);
  EXPECT_TRUE(values.GetBool("visible", false));
  EXPECT_FALSE(values.GetBool("coins", false));
  EXPECT_EQ(values.GetString("host", "d"), "pay.example");
  EXPECT_EQ(values.GetString("coins", "d"), "d");
  EXPECT_EQ(values.GetString("nothing", "d"), "d");
  EXPECT_EQ(values.GetJson("nested"), R"({"a":1})");
  EXPECT_EQ(values.GetJson("list"), "[1,2]");
  // GetJson takes no default: a value that is neither object nor list reads as an empty object.
  EXPECT_EQ(values.GetJson("host"), "{}");
  // A null value counts as present, although the typed reads treat it like a missing one.
  EXPECT_TRUE(values.HasKey("nothing"));
  EXPECT_FALSE(values.HasKey("missing"));
  EXPECT_THAT(values.GetKeys(), ::testing::UnorderedElementsAre("coins", "huge", "ratio", "visible", "host", "nested",
                                                                "list", "nothing"));
}

TEST(RemoteConfigValues, RefusesTextThatIsNotAnObject) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"[1,2]", "Remote configuration is not a JSON object"},
      {"\"text\"", "Remote configuration is not a JSON object"},
      {"{\"a\":", "Remote configuration is not valid JSON"},
      {"", "Remote configuration is not valid JSON"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(RemoteConfigValues::Parse(c.text, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(RemoteConfigValues, EqualSetsHashAlikeWhateverTheirKeyOrder) {
  const RemoteConfigValues values = ParseOrFail(R"({"coins":5,"host":"pay.example","nested":{"a":1,"b":[2]}})");
  EXPECT_EQ(values.GetHashCode(),
            ParseOrFail(R"({"nested":{"b":[2],"a":1},"host":"pay.example","coins":5})").GetHashCode());
  EXPECT_EQ(RemoteConfigValues().GetHashCode(), ParseOrFail("{}").GetHashCode());
  // These differ from the first set by one changed value, by a dropped key, and by the number 5
  // turned into the text "5".
  for (const char* other :
       {R"({"coins":6,"host":"pay.example","nested":{"a":1,"b":[2]}})", R"({"coins":5,"host":"pay.example"})",
        R"({"coins":"5","host":"pay.example","nested":{"a":1,"b":[2]}})"}) {
    EXPECT_NE(values.GetHashCode(), ParseOrFail(other).GetHashCode()) << other;
  }
}

}  // namespace
}  // namespace engine
