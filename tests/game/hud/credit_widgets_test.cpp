/*
 * Checks the widgets that show or depend on the player's credits: a balance label, an
 * insert-credits button and two reactors. The label and the button's hints follow the shared
 * profile as frames pass, so those tests change profile->credits and then step the runtime. The
 * reactors are instead handed values directly through HandleReaction and need no frame.
 */
#include <gmock/gmock.h>

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/events/game_events.h"
#include "game/hud/add_credits.h"
#include "game/hud/credits_reactor.h"
#include "game/hud/player_currency_display.h"
#include "game/player_info.h"
#include "tests/game/managers/game_manager_fixture.h"

namespace game_test {
namespace {

using SolvaneGames::Events::GameEvents;

// The persistent player manager and profile, with a balance; frames of 0.05 s.
class CreditWidgetsTest : public GameSceneTest {
 protected:
  CreditWidgetsTest() {
    runtime.SetFrameStep(0.05);
    engine::SceneObject& managers = engine::CreateObject("_PlayerManagers");
    // One PlayerInfo is stored both in the manager and in profile, so a test that writes
    // profile->credits changes the balance that the widgets show.
    managers.AddComponent<PlayerManager>().playerInfo = profile = &managers.AddComponent<SolvaneGames::PlayerInfo>();
    profile->credits = 1500;
  }

  SolvaneGames::PlayerInfo* profile = nullptr;
};

TEST_F(CreditWidgetsTest, TheBalanceLabelRefreshesOnlyWhileEnabled) {
  auto& display = Create<PlayerCurrencyDisplay>(
      "Balance", [](PlayerCurrencyDisplay& label) { label.sceneObject().AddComponent<engine::Text>(); });
  EXPECT_EQ(display.currencyField->text, "") << "the first refresh comes on the next frame";
  runtime.Step();
  EXPECT_EQ(display.currencyField->text, "1,500");
  profile->credits = 2000;
  // Two frames make 0.10 s since the last refresh, short of the quarter second. The four below
  // bring it to 0.30 s, past it.
  runtime.StepFrames(2);
  EXPECT_EQ(display.currencyField->text, "1,500") << "every quarter second";
  runtime.StepFrames(4);
  EXPECT_EQ(display.currencyField->text, "2,000");

  display.SetEnabled(false);
  profile->credits = 3000;
  runtime.AdvanceSeconds(1.0);
  EXPECT_EQ(display.currencyField->text, "2,000") << "silent while disabled";
  // Enabling starts the refresh anew: the next frame shows the balance without waiting out a
  // quarter second.
  display.SetEnabled(true);
  runtime.Step();
  EXPECT_EQ(display.currencyField->text, "3,000");
}

TEST_F(CreditWidgetsTest, TheInsertCreditsButtonAddsItsDenominationAndHintsAtAnEmptyBalance) {
  std::vector<int> added;
  GameEvents::Player::playerCreditsIncrease.Add([&](int amount) { added.push_back(amount); });
  engine::SceneObject* addMoney = nullptr;
  engine::SceneObject* selectGame = nullptr;
  auto& button = Create<AddCredits>("InsertCredits", [&](AddCredits& insert) {
    // The label is a child of the button's object and has to exist by the time the widget looks
    // for its buttonText.
    engine::CreateObject("Label", insert.transform()).AddComponent<engine::RichTextLabel>();
    addMoney = &engine::CreateObject("AddMoney");
    selectGame = &engine::CreateObject("SelectGame");
    insert.addMoneyText = *addMoney;
    insert.selectGameText = *selectGame;
  });
  EXPECT_EQ(button.buttonText->text, "Add $10");
  button.InsertCredits();
  // The amount is taken from denomination at each call, so a change after creation counts: 10
  // first, then 100.
  button.denomination = PlayerManager::CurrencyDenomination::OneHundred;
  button.InsertCredits();
  EXPECT_THAT(added, ::testing::ElementsAre(10, 100));

  // Zero and a negative balance both ask for money; 1 is the smallest balance that switches to the
  // game hint. A step is needed before each check because the hints are updated by the frame.
  for (const int balance : {0, -5, 1}) {
    SCOPED_TRACE(balance);
    profile->credits = balance;
    runtime.Step();
    EXPECT_EQ(addMoney->activeSelf(), balance <= 0);
    EXPECT_EQ(selectGame->activeSelf(), balance > 0);
  }
}

TEST_F(CreditWidgetsTest, TheReactorsShowChipsAndLetThePlayStartOnlyWithCredits) {
  // Inside the generic lambda the reactor's type is dependent, so AddComponent needs the template
  // keyword to parse.
  auto& chips = Create<CreditsReactor_ChipsDisplay>(
      "Chips", [](auto& reactor) { reactor.sceneObject().template AddComponent<engine::RichTextLabel>(); });
  // Covers grouping in threes, no separator below a thousand, and a minus sign that stays in front
  // of the grouped digits.
  const std::pair<int, const char*> shown[] = {{0, "0"}, {7, "7"}, {1234567, "1,234,567"}, {-2500, "-2,500"}};
  for (const auto& [value, text] : shown) {
    chips.HandleReaction(value);
    EXPECT_EQ(chips.label->text, text);
  }
  auto& start = Create<CreditsReactor_StartGameButton>(
      "Start", [](auto& reactor) { reactor.sceneObject().template AddComponent<engine::Button>(); });
  // Going from 1 to -1 also shows that the start button is locked again after it was once usable.
  for (const int value : {0, 1, -1}) {
    start.HandleReaction(value);
    EXPECT_EQ(start.button->interactable(), value > 0) << value;
  }
  // This reactor has no label to write to; the call must simply return.
  Create<CreditsReactor_ChipsDisplay>("Unlabelled").HandleReaction(5);
}

}  // namespace
}  // namespace game_test
