// The reward-points readout, the buttons that open the rewards screens and the first-run check.
#include "game/rewards/rewards_display.h"

#include <gtest/gtest.h>

#include "engine/core/instantiate.h"
#include "engine/ui/button.h"
#include "game/managers/ui_manager.h"
#include "game/rewards/rewards_buttons.h"
#include "game/rewards/rewards_onboarding.h"
#include "tests/game/rewards/rewards_fixture.h"

namespace game_test {
namespace {

using SolvaneGames::Managers::UIManager;

class RewardsDisplayTest : public RewardsTest {
 protected:
  RewardsDisplayTest() {
    auto& manager = engine::CreateObject("_UIManager").AddComponent<UIManager>();
    // The templates are empty because the tests look only at whether an instance exists, not at
    // what is on the screen.
    manager.rewardsLeaderboardPrefab = engine::CreateTemplate("RewardsLeaderboard", [](engine::SceneObject&) {});
    manager.rewardsOnboardingPrefab = engine::CreateTemplate("RewardsOnboarding", [](engine::SceneObject&) {});
    ui = manager;
  }

  RewardsDisplay& CreateDisplay() {
    engine::SceneObject& object = engine::CreateObject("RewardsDisplay");
    object.SetActive(false);
    auto& display = object.AddComponent<RewardsDisplay>();
    display.scoreValue = engine::CreateObject("Score", object.transform()).AddComponent<engine::RichTextLabel>();
    // The label starts switched off so that a test can see the readout switch it on when it wakes.
    display.scoreValue->sceneObject().SetActive(false);
    object.SetActive(true);
    return display;
  }

  engine::Ref<UIManager> ui;
};

TEST_F(RewardsDisplayTest, TheReadoutShowsThePlayersPointsWithThousandsSeparators) {
  CreateClient();
  RewardsDisplay& display = CreateDisplay();
  EXPECT_TRUE(display.scoreValue->sceneObject().activeSelf());
  // The readout finds the player manager by itself, which is why CreateClient has to run before
  // CreateDisplay.
  EXPECT_EQ(display.playerManager.get(), playerManager);

  // Only the field is changed and a frame is run: the readout picks up the new points by itself,
  // without a call to UpdateRewardScore.
  playerManager->currentRewardPoints = 1234567;
  runtime.Step();
  EXPECT_EQ(display.scoreValue->text, "1,234,567");
  // No frame runs between the direct calls and their checks, so the text is the work of the call
  // and not a fresh reading of the manager's 1234567. Zero is the lowest value that is shown.
  display.UpdateRewardScore(-1);
  EXPECT_EQ(display.scoreValue->text, "1,234,567") << "a negative value is ignored";
  display.UpdateRewardScore(0);
  EXPECT_EQ(display.scoreValue->text, "0");
}

TEST_F(RewardsDisplayTest, TestModeCountsUpTenASecond) {
  engine::SceneObject& object = engine::CreateObject("RewardsDisplay");
  object.SetActive(false);
  auto& display = object.AddComponent<RewardsDisplay>();
  display.scoreValue = engine::CreateObject("Score", object.transform()).AddComponent<engine::RichTextLabel>();
  // Set before the object wakes, so the readout starts in test mode at "0". There is no player
  // manager in this test, so the points can come only from the test count.
  display.testScoreEvent = true;
  object.SetActive(true);
  EXPECT_EQ(display.scoreValue->text, "0");
  runtime.AdvanceSeconds(3.05);
  EXPECT_EQ(display.scoreValue->text, "30");
  // Two more seconds of counting would bring the label to 50. Clearing the flag while the readout
  // runs stops the count and leaves the last text standing.
  display.testScoreEvent = false;
  runtime.AdvanceSeconds(2.0);
  EXPECT_EQ(display.scoreValue->text, "30");
}

TEST_F(RewardsDisplayTest, TheButtonsOpenTheirScreensThroughTheUIManager) {
  engine::SceneObject& leaderboardObject = engine::CreateObject("RewardsButton");
  leaderboardObject.AddComponent<engine::Button>();
  // The component takes the Button beside it and hooks up its click as it is added, so the Button
  // has to be there first and no frame is needed before the click.
  leaderboardObject.AddComponent<RewardsButton>().button->onClick.Invoke();
  EXPECT_TRUE(ui->rewardsLeaderboardInstance());

  engine::SceneObject& onboardingObject = engine::CreateObject("OnboardingButton");
  onboardingObject.AddComponent<engine::Button>();
  onboardingObject.AddComponent<RewardsOnboardingButton>().button->onClick.Invoke();
  EXPECT_TRUE(ui->rewardsOnboardingInstance());
}

TEST_F(RewardsDisplayTest, TheFirstRunCheckShowsTheOnboardingOnlyToAPlayerWithoutAnAnswer) {
  // What decides is whether the record holds the field at all, not its value or type: the number 0
  // and the string "1" both count as an answer.
  const struct {
    const char* name;
    nlohmann::json record;
    bool shown;
  } cases[] = {
      {"no answer", nlohmann::json::object(), true},
      {"answered no", {{"kovendrarewards_optIn", 0}}, false},
      {"answered yes", {{"kovendrarewards_optIn", "1"}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The position in the table makes the names Player0 to Player2, so each case signs in to an
    // account of its own.
    const std::string name = std::string("Player") + std::to_string(&c - cases);
    CreateAccount(name, c.record);
    SignIn(name);
    // The first case leaves its screen open. It is destroyed, and a frame is run, before the next
    // checker is made, so that it can't pass for a screen opened by that checker.
    if (ui->rewardsOnboardingInstance()) engine::Destroy(ui->rewardsOnboardingInstance());
    runtime.Step();
    engine::CreateObject("FirstChecker").AddComponent<RewardsFirstChecker>();
    // The checks fall at about 0.4 s and 0.6 s, one on either side of the half second that the
    // checker waits.
    runtime.AdvanceSeconds(0.4);
    EXPECT_FALSE(ui->rewardsOnboardingInstance()) << "half a second later";
    runtime.AdvanceSeconds(0.2);
    EXPECT_EQ(static_cast<bool>(ui->rewardsOnboardingInstance()), c.shown);
  }
}

}  // namespace
}  // namespace game_test
