#include "backend/records/profile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/records/user.h"

namespace Drennic {
namespace {

const engine::DateTime kNoon(2024, 5, 17, 12, 0, 0);

TEST(Profile, ReadsEveryAccountKey) {
  Profile profile;
  profile.FromJson(R"({"Id":"12", "GUID":"token-1", "LastSeen":"2024-05-17 12:00:00", "Username":"ann",
                      "Email":"ann@example.org", "CustomData":{"Coins":1500, "screenName":"Ann"},
                      "Platforms":[{"PlatformKey":"social", "PlatformId":"p1"}, {"PlatformKey":"other"}, null, 5]})");
  EXPECT_EQ(profile.id, 12);
  EXPECT_EQ(profile.IdText(), "12");
  EXPECT_EQ(profile.sessionToken, "token-1");
  EXPECT_EQ(profile.lastSeen, kNoon);
  EXPECT_EQ(profile.userName, "ann");
  EXPECT_EQ(profile.email, "ann@example.org");
  EXPECT_EQ(profile.customData, (JsonTable{{"Coins", 1500}, {"screenName", "Ann"}}));
  const std::vector<ProfilePlatform> platforms = {{"social", "p1"}, {"other", ""}, {"", ""}};
  EXPECT_EQ(profile.platforms, platforms);
}

TEST(Profile, AbsentAndNullKeysKeepWhatTheRecordHolds) {
  Profile profile;
  EXPECT_EQ(profile.id, 0);
  EXPECT_EQ(profile.userName, "");
  EXPECT_EQ(profile.sessionToken, "");
  EXPECT_EQ(profile.lastSeen, std::nullopt);
  EXPECT_TRUE(profile.platforms.empty());
  EXPECT_EQ(profile.email, std::nullopt);
  EXPECT_TRUE(profile.customData.empty());

  profile.FromJson(R"({"Id":7, "Username":"bo", "GUID":"t", "Email":"e", "LastSeen":"2024-05-17 12:00:00",
                      "CustomData":{"a":1}, "Platforms":[{"PlatformKey":"k"}]})");
  const Profile before = profile;
  profile.FromJson(R"({"Id":null, "Username":null, "GUID":null, "Email":null, "LastSeen":null,
                      "CustomData":null, "Platforms":null})");
  profile.FromJson("{}");
  profile.FromJson("not json");
  profile.FromJson("[1]");
  EXPECT_EQ(profile.id, before.id);
  EXPECT_EQ(profile.userName, before.userName);
  EXPECT_EQ(profile.sessionToken, before.sessionToken);
  EXPECT_EQ(profile.email, before.email);
  EXPECT_EQ(profile.lastSeen, before.lastSeen);
  EXPECT_EQ(profile.customData, before.customData);
  EXPECT_EQ(profile.platforms, before.platforms);
}

struct IdCase {
  std::string json;
  std::int64_t id;
};

TEST(Profile, IdsReadFromTheirText) {
  const std::vector<IdCase> cases = {
      {R"({"Id":"12"})", 12},    {R"({"Id":12})", 12},  {R"({"Id":" 9007199254740993 "})", 9007199254740993},
      {R"({"Id":"twelve"})", 0}, {R"({"Id":12.5})", 0}, {R"({"Id":true})", 0},
  };
  for (const IdCase& c : cases) {
    Profile profile;
    profile.id = 99;
    profile.FromJson(c.json);
    EXPECT_EQ(profile.id, c.id) << c.json;
  }
}

TEST(Profile, LastSeenOnlyInTheDateForm) {
  for (const std::string text :
       {"", "2024-05-17", "2024-5-17 12:00:00", "2024-05-17T12:00:00", "17/05/2024 12:00:00"}) {
    Profile profile;
    profile.lastSeen = kNoon;
    profile.FromHashtable({{"LastSeen", text}});
    EXPECT_EQ(profile.lastSeen, std::nullopt) << text;
  }
}

TEST(Profile, CustomDataOnlyFromAnObjectAndPlatformsOnlyFromAnArray) {
  Profile profile;
  profile.FromJson(R"({"CustomData":{"old":1}, "Platforms":[{"PlatformKey":"a"}]})");
  profile.FromJson(R"({"CustomData":"{\"new\":2}", "Platforms":{"PlatformKey":"b"}})");
  EXPECT_EQ(profile.customData, (JsonTable{{"old", 1}}));
  EXPECT_EQ(profile.platforms, (std::vector<ProfilePlatform>{{"a", ""}}));

  profile.FromJson(R"({"Username":"x"})");
  EXPECT_EQ(profile.platforms.size(), 1u);
  profile.FromJson(R"({"Platforms":[]})");
  EXPECT_TRUE(profile.platforms.empty());
}

struct StateCase {
  std::optional<int> secondsAgo;
  int onlineSeconds;
  int playingSeconds;
  engine::UserState state;
};

TEST(Profile, StateBySecondsSinceLastSeen) {
  using engine::UserState;
  const std::vector<StateCase> cases = {
      {100, 120, 120, UserState::Playing}, {100, 120, 0, UserState::Online},
      {100, 120, 60, UserState::Online},   {120, 120, 120, UserState::Playing},
      {121, 120, 120, UserState::Offline}, {std::nullopt, 120, 120, UserState::Offline},
  };
  for (const StateCase& c : cases) {
    Profile profile;
    if (c.secondsAgo) profile.lastSeen = kNoon;
    const engine::DateTime now = kNoon.AddSeconds(c.secondsAgo.value_or(0)).AddMilliseconds(999);
    EXPECT_EQ(profile.StateAt(now, c.onlineSeconds, c.playingSeconds), c.state)
        << c.secondsAgo.value_or(-1) << " " << c.onlineSeconds << " " << c.playingSeconds;
  }
}

TEST(Profile, FriendByIdOfTheSignedInUser) {
  User signedIn(true);
  Profile friendly;
  friendly.id = 5;
  Profile stranger;
  stranger.id = 6;
  signedIn.friends.push_back(friendly);
  EXPECT_TRUE(friendly.IsFriendOf(signedIn));
  EXPECT_FALSE(stranger.IsFriendOf(signedIn));
}

}  // namespace
}  // namespace Drennic
