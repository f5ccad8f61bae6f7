/*
 * Checks JsonHelper, which carries a bare array through JSON as the "Items" member of an object.
 * The written text is compared character by character, then read back; no engine runtime is
 * involved.
 */
#include "foundation/kit/json_helper.h"

#include "engine/data/data_error.h"
#include "tests/foundation/foundation_test.h"

namespace foundation_testing {
namespace {

using ::testing::ElementsAre;

struct Score {
  std::string name;
  int points = 0;
  // The order of this list is the order of the members in the written text, so swapping the
  // entries breaks the exact comparison below.
  static constexpr auto Fields() {
    return engine::JsonFields(engine::Field("name", &Score::name), engine::Field("points", &Score::points));
  }
};

TEST(JsonHelperTest, AnArrayTravelsInsideTheOneMemberWrapper) {
  const std::string text = JsonHelper::ToJson(std::vector<int>{1, 2, 3});
  EXPECT_EQ(text, R"({"Items":[1,2,3]})");
  EXPECT_THAT(JsonHelper::FromJson<int>(text), ElementsAre(1, 2, 3));
}

TEST(JsonHelperTest, RecordsRoundTripAndAnEmptyArrayStaysEmpty) {
  const std::string text = JsonHelper::ToJson(std::vector<Score>{{"ann", 3}, {"bo", 5}});
  EXPECT_EQ(text, R"({"Items":[{"name":"ann","points":3},{"name":"bo","points":5}]})");
  const std::vector<Score> read = JsonHelper::FromJson<Score>(text);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[1].name, "bo");
  EXPECT_EQ(read[1].points, 5);
  EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{}), R"({"Items":[]})");
}

TEST(JsonHelperTest, TextThatIsNotAWrapperIsReportedNotCrashedOn) {
  // Each text fails differently: empty, a bare array, a number for the array, a wrong element
  // type, a cut-off end.
  for (const char* bad : {"", "[1,2]", R"({"Items":5})", R"({"Items":[1,"x"]})", "{\"Items\":[1"}) {
    EXPECT_THROW(JsonHelper::FromJson<int>(bad), engine::DataError) << bad;
  }
  EXPECT_TRUE(JsonHelper::FromJson<int>("{}").empty()) << "an absent member keeps the empty default";
}

}  // namespace
}  // namespace foundation_testing
