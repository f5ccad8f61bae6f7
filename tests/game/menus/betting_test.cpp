// The betting panel the start button opens, and the bet it caches.
#include <vector>

#include "engine/core/find.h"
#include "tests/game/menus/menu_fixture.h"

namespace game_test {
namespace {

// Opens the betting panel through the real start button handler and works on the dialog found in
// the scene. The tests change its toggles and dropdown and then read the play button or the values
// cached in the player manager.
class BettingTest : public MenuTest {
 protected:
  // Opens the panel for the profile's stored indices.
  BettingDialog& OpenPanel(std::int32_t betAmountIndex, std::int32_t payLinesIndex) {
    // The profile must be filled before the click, because the dialog reads the stored indices
    // when it is enabled.
    profile->betAmountIndex = betAmountIndex;
    profile->payLinesIndex = payLinesIndex;
    CreateMenu().StartGameButtonClick();
    return *engine::FindObjectOfType<BettingDialog>();
  }

  // Uses PlayerManager's own lookup, so a position in the result is also a bet index: a stored 3
  // gives true in the fourth place.
  static std::vector<bool> BetsOn(const BettingDialog& dialog) {
    std::vector<bool> on;
    for (const auto& toggle : SolvaneGames::Managers::PlayerManager::BetToggles(dialog.betsToggleGroup)) {
      on.push_back(toggle->isOn());
    }
    return on;
  }

  static engine::Button& PlayButton(const BettingDialog& dialog) {
    return *dialog.sceneObject().GetComponentInChildren<engine::Button>();
  }
};

TEST_F(BettingTest, ThePanelOpensAtTheStoredBetAndPayLines) {
  BettingDialog& dialog = OpenPanel(3, 14);
  EXPECT_EQ(BetsOn(dialog), (std::vector<bool>{false, false, false, true, false}));
  EXPECT_EQ(dialog.paylinesDropdown->value(), 14);
  // The play button is brought up to date by a frame, so its state is read after a step.
  runtime.Step();
  EXPECT_TRUE(PlayButton(dialog).interactable());
}

TEST_F(BettingTest, AStoredBetOutsideTheTogglesSwitchesNoneOnUntilThePlayerPicksOne) {
  // One index just past the last toggle and one just before the first.
  for (const std::int32_t stored : {kBetToggles, -1}) {
    SCOPED_TRACE(stored);
    BettingDialog& dialog = OpenPanel(stored, 40);
    EXPECT_EQ(BetsOn(dialog), std::vector<bool>(kBetToggles, false));
    // The pay lines are kept within the options.
    EXPECT_EQ(dialog.paylinesDropdown->value(), kPayLineOptions - 1);
    runtime.Step();
    EXPECT_FALSE(PlayButton(dialog).interactable());
    SolvaneGames::Managers::PlayerManager::BetToggles(dialog.betsToggleGroup)[1]->SetIsOn(true);
    runtime.Step();
    EXPECT_TRUE(PlayButton(dialog).interactable());
    // Destroys the menu that the dialog is parented to, and the dialog with it. Otherwise the next
    // pass could find the old panel instead of its own.
    engine::Destroy(dialog.sceneObject().transform().parent()->sceneObject());
    runtime.Step();
  }
}

TEST_F(BettingTest, PlayCachesTheChosenBetAndPayLines) {
  BettingDialog& dialog = OpenPanel(3, 14);
  // The picks differ from the stored 3 and 14, so the cached 2 and 9 can only come from the
  // controls.
  SolvaneGames::Managers::PlayerManager::BetToggles(dialog.betsToggleGroup)[2]->SetIsOn(true);
  dialog.paylinesDropdown->SetValue(9);
  runtime.Step();
  PlayButton(dialog).onClick.Invoke();
  EXPECT_EQ(playerManager->slotBetIndex, 2);
  EXPECT_EQ(playerManager->paylinesIndex, 9);
  EXPECT_EQ(playerManager->pokerBet, -1);
}

TEST_F(BettingTest, EachEnableStartsOverFromTheProfile) {
  BettingDialog& dialog = OpenPanel(-1, 5);
  dialog.paylinesDropdown->SetValue(11);
  profile->betAmountIndex = 2;
  dialog.sceneObject().SetActive(false);
  // Enabling again reads the profile afresh: the bet follows the new index 2, and the 11 picked in
  // the dropdown gives way to the stored 5.
  dialog.sceneObject().SetActive(true);
  EXPECT_EQ(BetsOn(dialog), (std::vector<bool>{false, false, true, false, false}));
  EXPECT_EQ(dialog.paylinesDropdown->value(), 5);
}

}  // namespace
}  // namespace game_test
