/*
 * Tests when the rating prompt appears and what each answer leaves behind. The fixture fixes the
 * clock and links a profile to a player manager; a test sets the profile's fields and then makes a
 * prompter, which copies the stored choice when it starts. The checks compare the profile, those
 * copies, the panel and the opened pages.
 */
#include "game/profile/user_rating_prompter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/instantiate.h"
#include "engine/services/device.h"
#include "engine/text/date_time.h"
#include "game/managers/player_manager.h"
#include "game/player_info.h"
#include "tests/support/engine_test.h"

namespace game_test {
namespace {

// A profile without a backend account (so nothing is saved) and a prompter in its scene; today
// is the 20th of March 2024.
class UserRatingPrompterTest : public test_support::EngineTest {
 protected:
  UserRatingPrompterTest() {
    runtime.SetWallClock(kToday);
    engine::SceneObject& managers = engine::CreateObject("_PlayerManagers");
    // Inactive while it is put together, so that the components come alive only once playerInfo is
    // set.
    managers.SetActive(false);
    auto& playerManager = managers.AddComponent<SolvaneGames::Managers::PlayerManager>();
    profile = &managers.AddComponent<SolvaneGames::PlayerInfo>();
    playerManager.playerInfo = *profile;
    managers.SetActive(true);
  }

  // Set the profile's fields before calling this: the frame it runs starts the prompter, and later
  // changes to the profile do not reach the prompter's copies. Each call makes another prompter
  // with its own hidden panel.
  UserRatingPrompter& Prompter() {
    engine::SceneObject& object = engine::CreateObject("RatingPrompt");
    auto& prompter = object.AddComponent<UserRatingPrompter>();
    prompter.rateUsStartPanel = engine::CreateObject("RateUsPanel", object.transform());
    prompter.rateUsStartPanel->SetActive(false);
    runtime.Step();
    return prompter;
  }

  // The stored date of a choice `days` days before today.
  static std::string DaysAgo(int days) { return UserRatingPrompter::ConstructDateString(kToday.AddDays(-days)); }

  // Stored dates carry no time of day, so the 15:30 here checks that the distance still comes out
  // in whole days.
  static inline const engine::DateTime kToday{2024, 3, 20, 15, 30};
  SolvaneGames::PlayerInfo* profile = nullptr;
};

// Rounds 10 and 20 bring the prompt by themselves, while 0, 5, 9 and 21 do not. A choice 14 days
// old brings it in any of the tested rounds, one of 13 days does not. A promised review outweighs
// both, as round 10 with 30 days shows; having opted out does not.
TEST_F(UserRatingPrompterTest, ThePromptShowsByRoundsAndDays) {
  const struct {
    const char* name;
    bool optedToReview;
    bool optedOut;
    int round;
    std::optional<int> daysAgo;
    bool shows;
  } cases[] = {
      {"ten rounds, no choice yet", false, false, 10, std::nullopt, true},
      {"nine rounds", false, false, 9, std::nullopt, false},
      {"a review promised", true, false, 10, 30, false},
      {"opted out, 13 days, round 20", false, true, 20, 13, true},
      {"opted out, 13 days, round 21", false, true, 21, 13, false},
      {"opted out, 14 days, round 21", false, true, 21, 14, true},
      {"14 days, round 0", false, false, 0, 14, true},
      {"13 days, round 0", false, false, 0, 13, false},
      {"no date, round 5", false, false, 5, std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    profile->hasOptedToReview = c.optedToReview;
    profile->hasOptedOutOfFeedback = c.optedOut;
    profile->currentRound = c.round;
    profile->dateOfLastFeedBackOption = c.daysAgo ? std::optional(DaysAgo(*c.daysAgo)) : std::nullopt;
    UserRatingPrompter& prompter = Prompter();

    prompter.CheckForRateUsPrompt();

    EXPECT_EQ(prompter.ShouldDisplayRateUsPrompt(), c.shows);
    EXPECT_EQ(prompter.rateUsStartPanel->activeSelf(), c.shows);
    // -1 stands for no stored date.
    EXPECT_EQ(prompter.daysSinceLastFeedBackOption(), c.daysAgo.value_or(-1));
  }
}

TEST_F(UserRatingPrompterTest, AStoredDateThatDoesNotReadCountsAsNone) {
  profile->hasOptedOutOfFeedback = true;
  // Round 1 brings no prompt, so only a date wrongly taken as valid could show it.
  profile->currentRound = 1;
  for (const char* stored : {"", "yesterday", "2024-3", "2024-3-5-1", "2024-13-1", "2023-2-29", "2024/3/5", "2024-3-x",
                             "-2024-3-5", "2024- 3-5"}) {
    SCOPED_TRACE(stored);
    profile->dateOfLastFeedBackOption = stored;
    UserRatingPrompter& prompter = Prompter();
    EXPECT_EQ(prompter.daysSinceLastFeedBackOption(), -1);
    EXPECT_FALSE(prompter.ShouldDisplayRateUsPrompt());
  }
  // 2024 is a leap year, so this date exists: one day to the 1st of March and 19 more to the 20th
  // make 20.
  profile->dateOfLastFeedBackOption = "2024-2-29";
  EXPECT_EQ(Prompter().daysSinceLastFeedBackOption(), 20);
}

TEST_F(UserRatingPrompterTest, TheAnswersAreKeptInTheProfileAndOpenTheirPages) {
  UserRatingPrompter& prompter = Prompter();
  prompter.ratingURL = "https://store.example/rate";
  prompter.FeedBackURL = "https://example.com/feedback";

  // Both answers update the profile and the prompter's copies alike, unlike DeclineFeedback. The
  // date is written without a leading zero in the month.
  prompter.LeaveFeedBack();
  EXPECT_EQ(profile->dateOfLastFeedBackOption, "2024-3-20");
  EXPECT_EQ(prompter.dateOfLastFeedBackOption, "2024-3-20");
  prompter.LeaveReview();
  EXPECT_TRUE(profile->hasOptedToReview);
  EXPECT_TRUE(prompter.hasOptedToReview);
  EXPECT_EQ(engine::Device::openedUrls(),
            (std::vector<std::string>{"https://example.com/feedback", "https://store.example/rate"}));
}

TEST_F(UserRatingPrompterTest, DecliningOptsOutOnlyAfterTheThresholdAndLeavesThePromptersCopies) {
  profile->dateOfLastFeedBackOption = DaysAgo(3);
  UserRatingPrompter& early = Prompter();
  // Three days are below the 14-day threshold, so declining only renews the date. The profile gets
  // today's date while the prompter keeps the 17th of March it started with.
  early.DeclineFeedback();
  EXPECT_FALSE(profile->hasOptedOutOfFeedback);
  EXPECT_EQ(profile->dateOfLastFeedBackOption, "2024-3-20");
  EXPECT_EQ(early.dateOfLastFeedBackOption, DaysAgo(3));

  profile->dateOfLastFeedBackOption = DaysAgo(14);
  UserRatingPrompter& late = Prompter();
  late.DeclineFeedback();
  EXPECT_TRUE(profile->hasOptedOutOfFeedback);
  EXPECT_FALSE(late.hasOptedOutOfFeedback);

  // Once opted out, a prompter that starts with that choice changes nothing.
  profile->dateOfLastFeedBackOption = DaysAgo(30);
  // The flag is still set from the decline above. Thirty days are past the threshold, so it is the
  // opt-out that keeps the date from being renewed.
  Prompter().DeclineFeedback();
  EXPECT_EQ(profile->dateOfLastFeedBackOption, DaysAgo(30));
}

}  // namespace
}  // namespace game_test
