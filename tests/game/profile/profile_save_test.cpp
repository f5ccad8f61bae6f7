/*
 * Exercises the saves of a profile and the conditions that refuse them. A test signs in, changes
 * fields, calls a save method, which returns false when it refuses, and runs AwaitSave before it
 * reads the outcome or the stored record, because the answer comes in a later frame. Refusals are
 * proved by comparing the number of saves that reached the backend before and after. The last test
 * follows the login status text through a load.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "action/actor_character_data.h"
#include "engine/core/instantiate.h"
#include "engine/localization/localization.h"
#include "engine/localization/term_table.h"
#include "engine/ui/text.h"
#include "tests/game/profile/profile_fixture.h"

namespace game_test {
namespace {

TEST_F(ProfileTest, SaveWritesTheRecordKeysAndAnotherLoginReadsThemBack) {
  CreateAccount("Ada", {{"Coins", 100}, {"LinesSelected", 15}, {"SolvaneRewards", 1}});
  SignIn("Ada");
  profile->screenName = "Countess";
  profile->credits = 4321;
  // 0 is not a valid index: the record below holds the default 14 in its place.
  profile->payLinesIndex = 0;
  profile->betAmountIndex = 6;
  playerManager->rewardsOptInStatus = 1;

  ASSERT_TRUE(profile->SavePlayerData());
  AwaitSave();

  EXPECT_EQ(profile->lastSaveSuccess, 1);
  EXPECT_EQ(profile->lastSaveResult, "user.Update SUCCESS!");
  // Keys the profile does not know go back as they were; the obsolete one is gone.
  EXPECT_EQ(StoredRecord("Ada"), nlohmann::json::parse(R"({"Coins": 4321, "LinesSelected": 15,
      "qrelt_betAmountIndex": 6, "qrelt_payLinesIndex": 14, "rewards_zanteq_optIn": 1,
      "screenName": "Countess"})"));

  // Overwritten in memory, so the values found after the second login must come from the stored
  // record.
  profile->credits = 0;
  profile->screenName.clear();
  SignIn("Ada");
  EXPECT_EQ(profile->credits, 4321);
  EXPECT_EQ(profile->screenName, "Countess");
  EXPECT_EQ(profile->payLinesIndex, 14);
  EXPECT_EQ(profile->betAmountIndex, 6);
  EXPECT_EQ(playerManager->rewardsOptInStatus, 1);
}

// The text of the result lasts until the next frame, so a reader must pick it up at once; the
// success value stays.
TEST_F(ProfileTest, SaveResultIsClearedOnTheNextFrame) {
  CreateAccount("Ada");
  SignIn("Ada");
  ASSERT_TRUE(profile->SavePlayerData());
  AwaitSave();
  ASSERT_FALSE(profile->lastSaveResult.empty());

  runtime.Step();

  EXPECT_TRUE(profile->lastSaveResult.empty());
  EXPECT_EQ(profile->lastSaveSuccess, 1);
}

// The flags are stored as 1 and 0, and the one left false is written too. The credit save that
// follows must leave the rating keys in place.
TEST_F(ProfileTest, RatingSaveAndCreditSaveWriteTheirKeys) {
  CreateAccount("Ada", {{"Coins", 5}});
  SignIn("Ada");
  profile->hasOptedToReview = true;
  profile->dateOfLastFeedBackOption = "2024-3-5";
  ASSERT_TRUE(profile->UpdatePlayerRatingSettings());
  AwaitSave();
  profile->credits = 60;
  ASSERT_TRUE(playerManager->SavePlayerCredits());
  AwaitSave();

  const nlohmann::json stored = StoredRecord("Ada");
  EXPECT_EQ(stored["qrelt_hasOptedToReview"], 1);
  EXPECT_EQ(stored["qrelt_hasOptedOutOfFeedback"], 0);
  EXPECT_EQ(stored["qrelt_dateOfLastFeedBackOption"], "2024-3-5");
  EXPECT_EQ(stored["Coins"], 60);
}

// With isNewUser set, the save writes starting values instead of the current ones: startingMoney
// 750 replaces the 3 coins and the bet index 9 returns to 3. The flag has to be off afterwards,
// since it is what selects this reset.
TEST_F(ProfileTest, NewUsersFirstSaveGivesTheStartingBalanceOnce) {
  CreateAccount("Ada", {{"Coins", 3}});
  SignIn("Ada");
  userManager->isNewUser = true;
  playerManager->startingMoney = 750;
  profile->betAmountIndex = 9;

  ASSERT_TRUE(profile->SavePlayerData());
  AwaitSave();

  EXPECT_FALSE(userManager->isNewUser);
  EXPECT_EQ(StoredRecord("Ada")["Coins"], 750);
  EXPECT_EQ(StoredRecord("Ada")["qrelt_betAmountIndex"], 3);
}

TEST_F(ProfileTest, RefusedUpdateIsRecordedAndChangesNothingStored) {
  CreateAccount("Bea", {{"Coins", 1}});
  CreateAccount("Ada", {{"Coins", 8}});
  SignIn("Ada");
  // The backend refuses a name that belongs to another account.
  profile->user->userName = "Bea";
  profile->credits = 999;

  // True although the update fails: the request went out, and the refusal shows only in the
  // answer.
  ASSERT_TRUE(profile->SavePlayerData());
  AwaitSave();

  EXPECT_EQ(profile->lastSaveSuccess, 0);
  EXPECT_TRUE(profile->lastSaveResult.starts_with("user.Update FAILED: ")) << profile->lastSaveResult;
  // A reason must follow the prefix.
  EXPECT_GT(profile->lastSaveResult.size(), std::string("user.Update FAILED: ").size());
  EXPECT_EQ(StoredRecord("Ada")["Coins"], 8);
}

// Each way a save is refused: nothing reaches the backend, whatever kind of save it is.
enum class Refusal { NoUserLoaded, Guest, SignedOutAfterLoad };

class ProfileSaveRefusalTest : public ProfileTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ProfileSaveRefusalTest, NoSaveReachesTheBackend) {
  CreateAccount("Ada", {{"Coins", 30}});
  switch (GetParam()) {
    case Refusal::NoUserLoaded:
      break;
    case Refusal::Guest:
      // The guest really signs in, so the refusal rests on who the user is, not on a missing
      // login.
      SignIn(kGuestName, settings.guestPassword);
      break;
    case Refusal::SignedOutAfterLoad:
      SignIn("Ada");
      SignOut();
      break;
  }
  const std::size_t before = SavesSent();

  EXPECT_FALSE(profile->SavePlayerData());
  EXPECT_FALSE(profile->SavePlayerCredits());
  EXPECT_FALSE(profile->UpdatePlayerRatingSettings());
  EXPECT_FALSE(profile->SaveCharacterData(std::make_shared<KORVEX::Actors::ActorCharacterData>()));
  profile->OnEventOnRoundComplete();
  // The round handler's result is not checked, so a save it started would show only in the count;
  // the frames give such a request time to arrive.
  runtime.StepFrames(3);

  EXPECT_EQ(SavesSent(), before);
  // -1 is the value before any save was answered; 0 is a failed update and 1 a successful one.
  EXPECT_EQ(profile->lastSaveSuccess, -1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileSaveRefusalTest,
                         ::testing::Values(Refusal::NoUserLoaded, Refusal::Guest, Refusal::SignedOutAfterLoad));

TEST_F(ProfileTest, GuestNameInAnotherCaseIsTheGuest) {
  CreateAccount("Ada");
  SignIn("Ada");
  // Makes the signed-in user the guest by name alone; "ADA" matches "Ada" only when case is
  // ignored.
  userManager->GuestUsername = "ADA";

  EXPECT_FALSE(profile->SavePlayerData());
}

TEST_F(ProfileTest, UnreadableStoredBalanceIsNeverOverwritten) {
  CreateAccount("Ada", {{"Coins", "lots"}, {"screenName", "Countess"}});
  SignIn("Ada");
  const std::size_t before = SavesSent();

  EXPECT_EQ(profile->credits, 0);
  EXPECT_TRUE(log.HasLine(engine::LogLevel::Warning,
                          "The stored balance \"Coins\" is not an integer; the profile is not saved until it loads"));
  // New credits in memory do not lift the block; only a load that reads the balance does.
  profile->credits = 5000;
  EXPECT_FALSE(profile->SavePlayerData());
  EXPECT_FALSE(profile->SavePlayerCredits());
  EXPECT_FALSE(profile->UpdatePlayerRatingSettings());
  runtime.StepFrames(3);
  EXPECT_EQ(SavesSent(), before);
  EXPECT_EQ(StoredRecord("Ada")["Coins"], "lots");

  // Once a load reads the balance again, saves go out.
  peers::BackendAccount account = *peers.backend().accounts().FindByName("Ada");
  account.customData["Coins"] = 12;
  // Mends the record in the backend's own account store, since the client's saves are blocked. The
  // other fields are passed back as they were.
  peers.backend().accounts().Update(account.id, account.username, account.email, account.customData);
  SignIn("Ada");
  EXPECT_EQ(profile->credits, 12);
  EXPECT_TRUE(profile->SavePlayerData());
  AwaitSave();
  EXPECT_EQ(profile->lastSaveSuccess, 1);
}

TEST_F(ProfileTest, LoginStatusShowsTheLoadsProgressInTheCurrentLanguage) {
  engine::TermTable terms({"en"});
  terms.SetTerm("hint_loginLoadingPlayerData", "en", "Loading player data...");
  terms.SetTerm("hint_loginComplete", "en", "Login complete");
  engine::Localization::Shared().AddTable(std::move(terms));
  userManager->LoginStatusText = engine::CreateObject("Status").AddComponent<engine::RichTextLabel>();

  // Nobody is signed in, so this load stops early and its first text stays visible; a full load
  // would replace it.
  profile->LoadPlayerData();
  EXPECT_EQ(userManager->LoginStatusText->text, "Loading player data...");

  CreateAccount("Ada");
  SignIn("Ada");
  EXPECT_EQ(userManager->LoginStatusText->text, "Login complete");
}

}  // namespace
}  // namespace game_test
