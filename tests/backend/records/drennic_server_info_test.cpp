#include "backend/records/drennic_server_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/json/backend_json_extensions.h"

namespace Drennic {
namespace {

DrennicServerInfo InfoFrom(std::string_view json) { return DrennicServerInfo(hashtableFromJson(json).value()); }

TEST(DrennicServerInfo, ReadsVersionTimeAndSettings) {
  const DrennicServerInfo info =
      InfoFrom(R"({"Version":"2.1.8", "Time":"2024-05-17 13:45:07", "Settings":"{\"maxUsers\":50}"})");
  EXPECT_EQ(info.version, "2.1.8");
  EXPECT_EQ(info.time, engine::DateTime(2024, 5, 17, 13, 45, 7));
  EXPECT_EQ(info.settings, (JsonTable{{"maxUsers", 50}}));
}

TEST(DrennicServerInfo, DefaultsWhereTheReplyHasNothingUsable) {
  for (const std::string json : {R"({})", R"({"Version":null, "Time":"yesterday", "Settings":"[1]"})",
                                 R"({"Time":null, "Settings":"not json"})"}) {
    const DrennicServerInfo info = InfoFrom(json);
    EXPECT_EQ(info.version, "") << json;
    EXPECT_EQ(info.time, engine::DateTime()) << json;
    EXPECT_TRUE(info.settings.empty()) << json;
  }
}

struct VersionCase {
  std::string version;
  std::string comparison;
};

TEST(DrennicServerInfo, TextFormComparesVersionsAsText) {
  const std::vector<VersionCase> cases = {
      {"2.1.8", "match"},
      {"2.1.10", "lower: 2.1.8"},  // as text, not by number
      {"2.1.9", "greater: 2.1.8"},
      {"", "lower: 2.1.8"},
  };
  for (const VersionCase& c : cases) {
    DrennicServerInfo info;
    info.version = c.version;
    info.time = engine::DateTime(2024, 5, 17, 13, 45, 7);
    EXPECT_EQ(info.ToString(),
              "[Drennic Server Info] Version: " + c.version + " (" + c.comparison + ") | Time: 5/17/2024 1:45 PM");
  }
}

}  // namespace
}  // namespace Drennic
