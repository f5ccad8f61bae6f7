/*
 * Checks the account record and its demo form: building one from a flag, a JSON text or a table,
 * copying between accounts, and a coin count kept in step with the "Coins" key of the custom data.
 * The tests work on records alone, without a manager or backend.
 */
#include "backend/records/user.h"

#include <gtest/gtest.h>

#include "backend/records/drennic_demo_user.h"

namespace Drennic {
namespace {

TEST(User, Constructors) {
  EXPECT_FALSE(User().authenticated);
  EXPECT_TRUE(User(true).authenticated);
  // A JSON text given as a literal is read, not taken for the flag.
  const User fromText(R"({"Id":"3", "Username":"cy"})");
  EXPECT_FALSE(fromText.authenticated);
  EXPECT_EQ(fromText.id, 3);
  EXPECT_EQ(User(JsonTable{{"Username", "di"}}).userName, "di");
  EXPECT_TRUE(fromText.friends.empty() && fromText.ignored.empty() && fromText.requests.empty());
  EXPECT_FALSE(fromText.underage());
}

TEST(User, FromUserCopiesTheAccountKeysOnly) {
  User other(true);
  other.id = 42;
  other.userName = "eve";
  other.sessionToken = "token";
  other.lastSeen = engine::DateTime(2024, 1, 2, 3, 4, 5, 678);
  other.email = "eve@example.org";
  other.customData = {{"Coins", 10}};
  other.password = "secret";
  other.friends.emplace_back();
  other.platforms.push_back({"k", "v"});

  User copy;
  // Set before the copy to show that FromUser neither takes the other's password nor clears the
  // one already here.
  copy.password = "mine";
  copy.FromUser(other);
  EXPECT_EQ(copy.id, 42);
  EXPECT_EQ(copy.userName, "eve");
  EXPECT_EQ(copy.sessionToken, "token");
  EXPECT_EQ(copy.lastSeen, engine::DateTime(2024, 1, 2, 3, 4, 5));  // whole seconds: the date form
  EXPECT_EQ(copy.email, "eve@example.org");
  EXPECT_EQ(copy.customData, other.customData);
  EXPECT_EQ(copy.password, "mine");
  EXPECT_TRUE(copy.friends.empty());
  EXPECT_TRUE(copy.platforms.empty());
  // The other account was built with true, so false shows that the flag is not copied.
  EXPECT_FALSE(copy.authenticated);
}

TEST(User, FromUserKeepsWhatTheOtherDoesNotHave) {
  User copy;
  copy.email = "kept@example.org";
  copy.lastSeen = engine::DateTime(2024, 1, 1);
  // A default User has no email and no last-seen date, and such gaps must not overwrite what the
  // copy holds.
  copy.FromUser(User());
  EXPECT_EQ(copy.email, "kept@example.org");
  EXPECT_EQ(copy.lastSeen, engine::DateTime(2024, 1, 1));
  EXPECT_EQ(copy.id, 0);
}

TEST(DrennicDemoUser, CoinsMirrorTheCustomData) {
  DrennicDemoUser fresh;
  EXPECT_EQ(fresh.coins(), 0);
  // The zero is already written to the custom data, so the key exists before the first SetCoins.
  EXPECT_EQ(fresh.customData, (JsonTable{{"Coins", 0}}));
  fresh.SetCoins(250);
  EXPECT_EQ(fresh.customData.at("Coins"), JsonValue(250));

  const DrennicDemoUser read(R"({"Id":"12", "CustomData":{"Coins":1500}})");
  EXPECT_EQ(read.id, 12);
  EXPECT_EQ(read.coins(), 1500);
  EXPECT_TRUE(DrennicDemoUser(true).authenticated);
}

struct CoinsCase {
  std::string json;
  int coins;
};

TEST(DrennicDemoUser, CoinsThatDoNotReadKeepTheCount) {
  // 2147483648 is one above the largest 32-bit int and must be refused, not wrapped. 1.5 is not
  // rounded either, while the numeric text "77" is accepted.
  const std::vector<CoinsCase> cases = {
      {R"({"CustomData":{"Coins":"77"}})", 77},      {R"({"CustomData":{"Coins":"lots"}})", 5},
      {R"({"CustomData":{"Coins":2147483648}})", 5}, {R"({"CustomData":{"Coins":1.5}})", 5},
      {R"({"CustomData":{"Coins":null}})", 5},       {R"({"CustomData":{}})", 5},
  };
  for (const CoinsCase& c : cases) {
    DrennicDemoUser user;
    // Starting from 5 tells a kept count from one that was reset to 0.
    user.SetCoins(5);
    user.FromJson(c.json);
    EXPECT_EQ(user.coins(), c.coins) << c.json;
  }
}

TEST(DrennicDemoUser, FromUserReadsTheOthersCoins) {
  DrennicDemoUser other;
  other.SetCoins(900);
  DrennicDemoUser copy;
  copy.FromUser(other);
  EXPECT_EQ(copy.coins(), 900);
}

}  // namespace
}  // namespace Drennic
