/*
 * Checks how UserGroup turns a JSON text into its fields, from well-formed data through nested
 * parts sent as text to input that is no JSON at all. Each test builds its own group and reads the
 * public fields, so nothing is shared between them.
 */
#include "backend/records/user_group.h"

#include <gtest/gtest.h>

#include <string>

namespace Drennic {
namespace {

TEST(UserGroup, ReadsItsKeysAndNestedAccounts) {
  // The ids come as text and as numbers, and both must read. The bare 7 in Users is no object and
  // is dropped, so three entries give two users.
  const UserGroup group(R"({"Id":"4", "IdOwner":12, "Name":"High rollers",
                            "OwnerAI":"{\"Id\":\"12\", \"Username\":\"ann\"}",
                            "CustomData":{"tier":2},
                            "Users":[{"Id":"12", "Username":"ann"}, {"Id":13, "Username":"bo"}, 7]})");
  EXPECT_EQ(group.id, 4);
  EXPECT_EQ(group.idOwner, 12);
  EXPECT_EQ(group.name, "High rollers");
  ASSERT_TRUE(group.owner);
  EXPECT_EQ(group.owner->id, 12);
  EXPECT_EQ(group.owner->userName, "ann");
  EXPECT_EQ(group.customData, (JsonTable{{"tier", 2}}));
  ASSERT_EQ(group.users.size(), 2u);
  EXPECT_EQ(group.users[1].id, 13);
  EXPECT_EQ(group.users[1].userName, "bo");
}

TEST(UserGroup, NestedDataMayTravelAsJsonText) {
  const UserGroup group(R"({"CustomData":"{\"tier\":3}", "Users":"[{\"Id\":\"5\"}]"})");
  EXPECT_EQ(group.customData, (JsonTable{{"tier", 3}}));
  ASSERT_EQ(group.users.size(), 1u);
  EXPECT_EQ(group.users[0].id, 5);
}

TEST(UserGroup, DefaultsForAbsentOrUnreadableKeys) {
  // The second text has keys whose values do not convert: "[]" is valid JSON but an array, so
  // customData stays empty.
  for (const std::string json :
       {R"({})", R"({"Id":"x", "IdOwner":"y", "CustomData":"[]", "Users":"nope"})", "not json"}) {
    const UserGroup group(json);
    EXPECT_EQ(group.id, 0) << json;
    EXPECT_EQ(group.idOwner, 0) << json;
    EXPECT_EQ(group.name, "") << json;
    EXPECT_FALSE(group.owner) << json;
    EXPECT_TRUE(group.customData.empty()) << json;
    EXPECT_TRUE(group.users.empty()) << json;
  }
  // An owner text that is not an account still gives an owner, empty.
  const UserGroup unreadable(R"({"OwnerAI":"garbage"})");
  ASSERT_TRUE(unreadable.owner);
  EXPECT_EQ(unreadable.owner->id, 0);
}

}  // namespace
}  // namespace Drennic
