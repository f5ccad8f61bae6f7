/*
 * Checks how the fields of a profile follow from the custom data of the account that signs in. The
 * table test creates an account with a case's record, signs in, which also loads the profile, and
 * compares the profile and the player manager with the expected values. The single tests cover the
 * warning for an unreadable value, a load with nobody signed in, and keys that a load removes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "tests/game/profile/profile_fixture.h"

namespace game_test {
namespace {

using Drennic::JsonTable;

// What a profile holds after loading a record.
struct Loaded {
  std::string screenName;
  std::int32_t credits;
  // Held by the player manager, not the profile; -1 means that the record gave no usable answer.
  std::int32_t rewardsOptIn;
  std::int32_t payLinesIndex;
  std::int32_t betAmountIndex;
  bool hasOptedToReview;
  bool hasOptedOutOfFeedback;
  std::optional<std::string> dateOfLastFeedBackOption;
  std::string inventory;
};

// The name ends up in the test's name, so it must be unique and hold only letters and digits.
struct LoadCase {
  const char* name;
  JsonTable record;
  Loaded expected;
};

class ProfileLoadTest : public ProfileTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(ProfileLoadTest, ReadsEachKeyOrItsDefault) {
  const LoadCase& test = GetParam();
  CreateAccount("Ada", test.record);
  SignIn("Ada");

  const Loaded& expected = test.expected;
  EXPECT_EQ(profile->screenName, expected.screenName);
  EXPECT_EQ(profile->credits, expected.credits);
  EXPECT_EQ(playerManager->rewardsOptInStatus, expected.rewardsOptIn);
  EXPECT_EQ(profile->payLinesIndex, expected.payLinesIndex);
  EXPECT_EQ(profile->betAmountIndex, expected.betAmountIndex);
  EXPECT_EQ(profile->hasOptedToReview, expected.hasOptedToReview);
  EXPECT_EQ(profile->hasOptedOutOfFeedback, expected.hasOptedOutOfFeedback);
  EXPECT_EQ(profile->dateOfLastFeedBackOption, expected.dateOfLastFeedBackOption);
  EXPECT_EQ(profile->playerInventoryString, expected.inventory);
}

// The first row fixes the defaults: the user name as screen name, 10000 credits, opt-in -1,
// indexes 14 and 3. In OutOfRange, Coins -20 becomes 0 rather than 10000, an opt-in of 2 becomes
// 0, the indexes 0 and -4 return to 14 and 3, and a flag of 2 counts as off.
INSTANTIATE_TEST_SUITE_P(
    Records, ProfileLoadTest,
    ::testing::Values(
        LoadCase{"Empty", {}, {"Ada", 10000, -1, 14, 3, false, false, std::nullopt, ""}},
        LoadCase{"Full",
                 {{"screenName", "Countess"},
                  {"Coins", 2500},
                  {"Inventory", "sword;shield"},
                  {"rewards_zanteq_optIn", 1},
                  {"qrelt_payLinesIndex", 9},
                  {"qrelt_betAmountIndex", 5},
                  {"qrelt_hasOptedToReview", 1},
                  {"qrelt_hasOptedOutOfFeedback", 1},
                  {"qrelt_dateOfLastFeedBackOption", "2024-3-5"}},
                 {"Countess", 2500, 1, 9, 5, true, true, "2024-3-5", "sword;shield"}},
        // Integers stored as texts read the same.
        LoadCase{"IntegersAsText",
                 {{"Coins", "777"}, {"qrelt_payLinesIndex", "4"}, {"rewards_zanteq_optIn", "0"}},
                 {"Ada", 777, 0, 4, 3, false, false, std::nullopt, ""}},
        LoadCase{"OutOfRange",
                 {{"screenName", ""},
                  {"Coins", -20},
                  {"rewards_zanteq_optIn", 2},
                  {"qrelt_payLinesIndex", 0},
                  {"qrelt_betAmountIndex", -4},
                  {"qrelt_hasOptedToReview", 2}},
                 {"Ada", 0, 0, 14, 3, false, false, std::nullopt, ""}},
        LoadCase{
            "NegativeOptIn", {{"rewards_zanteq_optIn", -5}}, {"Ada", 10000, -1, 14, 3, false, false, std::nullopt, ""}},
        // A value that does not read keeps its key's default; the balance is the exception.
        LoadCase{"Unreadable",
                 {{"qrelt_payLinesIndex", "wide"}, {"rewards_zanteq_optIn", 1.5}, {"qrelt_hasOptedToReview", "yes"}},
                 {"Ada", 10000, -1, 14, 3, false, false, std::nullopt, ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileTest, UnreadableValueIsLoggedByItsKey) {
  CreateAccount("Ada", {{"qrelt_betAmountIndex", "many"}});
  SignIn("Ada");

  EXPECT_EQ(profile->betAmountIndex, 3);
  EXPECT_TRUE(log.HasLine(engine::LogLevel::Warning,
                          "The profile value \"qrelt_betAmountIndex\" is not an integer; its default is used"));
}

// 42 and 7 differ from the defaults 10000 and 14, so a load that reset the fields before finding
// no user would be noticed.
TEST_F(ProfileTest, LoadStopsWhileSignedOut) {
  profile->credits = 42;
  profile->payLinesIndex = 7;
  profile->LoadPlayerData();

  EXPECT_EQ(profile->user, nullptr);
  EXPECT_EQ(profile->credits, 42);
  EXPECT_EQ(profile->payLinesIndex, 7);
}

// Looks at the signed-in user's own copy of the data, not at the backend's record.
TEST_F(ProfileTest, LoadDropsObsoleteKeys) {
  CreateAccount("Ada", {{"SolvaneRewards", 5}, {"TotalTimePlayed", 99}, {"Coins", 10}});
  SignIn("Ada");

  EXPECT_FALSE(profile->user->customData.contains("SolvaneRewards"));
  EXPECT_FALSE(profile->user->customData.contains("TotalTimePlayed"));
}

}  // namespace
}  // namespace game_test
