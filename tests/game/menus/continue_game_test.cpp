/*
 * Checks how a ContinueGame offer tells a continued round from any other scene load. A click on
 * the button marks the next reload as a continuation, OnContinueGame requests that reload, and the
 * offer then keeps its continues; other loads refill them to maxContinues. A requested load is
 * followed by runtime.Step() before its effect is checked.
 */
#include "game/menus/continue_game.h"

#include <gtest/gtest.h>

#include "engine/core/instantiate.h"
#include "engine/core/scene_manager.h"
#include "engine/text/culture.h"
#include "foundation/scenes/scene_events.h"
#include "game/menus/continue_game_button.h"
#include "game/settings/game_settings.h"
#include "tests/support/engine_test.h"

namespace game_test {
namespace {

// Two scenes; the continue offer survives their loads, and scene-load requests load at once.
class ContinueGameTest : public test_support::EngineTest {
 protected:
  ContinueGameTest() {
    // The order of these calls fixes the build indices: Menu becomes 0 and Round 1, which kMenu
    // and kRound rely on.
    engine::SceneManager::AddToBuildList("Menu", [](engine::Scene&) {});
    engine::SceneManager::AddToBuildList("Round", [](engine::Scene&) {});
    KORVEX::SceneEvents::loadSceneByIndex.Add([](int index) { engine::SceneManager::LoadScene(index); });
    // Round is loaded before the offer exists, so the offer starts out with kRound as its current
    // scene and has not yet counted any load.
    engine::SceneManager::LoadScene(kRound);
    runtime.Step();
    engine::SceneObject& object = engine::CreateObject("ContinueOffer");
    offer = &object.AddComponent<ContinueGame>();
    offer->maxContinues = 2;
    engine::DontDestroyOnLoad(object);
    // The button is a child of the offer's object, so it survives scene loads together with it.
    engine::SceneObject& buttonObject = engine::CreateObject("ContinueButton", object.transform());
    button = &buttonObject.AddComponent<engine::Button>();
    continueButton = &buttonObject.AddComponent<ContinueGameButton>();
    continueButton->continuesValue =
        engine::CreateObject("Price", buttonObject.transform()).AddComponent<engine::RichTextLabel>();
  }

  void Load(int index) {
    engine::SceneManager::LoadScene(index);
    runtime.Step();
  }

  static constexpr int kMenu = 0;
  static constexpr int kRound = 1;
  ContinueGame* offer = nullptr;
  engine::Button* button = nullptr;
  ContinueGameButton* continueButton = nullptr;
};

TEST_F(ContinueGameTest, OnlyAReloadAfterTheButtonCountsAsAContinuation) {
  EXPECT_EQ(offer->currentSceneBuildIndex, kRound);
  // A reload without the button resets the continues.
  offer->OnContinueGame(0);
  runtime.Step();
  EXPECT_EQ(offer->continues, 2);
  EXPECT_FALSE(offer->continuationStarted());

  // With a maximum of 2, a value of 1 separates the outcomes: a refill would give 2, a
  // continuation keeps 1.
  offer->continues = 1;
  button->onClick.Invoke();
  offer->OnContinueGame(0);
  runtime.Step();
  EXPECT_TRUE(offer->isContinuing);
  EXPECT_TRUE(offer->continuationStarted());
  EXPECT_EQ(offer->continues, 1);

  // Another scene resets them; so does every later reload, once a continuation ran.
  Load(kMenu);
  EXPECT_EQ(offer->continues, 2);
  EXPECT_EQ(offer->currentSceneBuildIndex, kMenu);
  // Emptied so that the refill by the next load can be seen.
  offer->continues = 0;
  Load(kMenu);
  EXPECT_EQ(offer->continues, 2);
}

TEST_F(ContinueGameTest, TheButtonShowsThePriceAndIsUsableWhileContinuesAreLeft) {
  SolvaneGames::Settings::GameSettings::Core::continueGamePrice = 2500;
  offer->continues = 0;
  runtime.Step();
  // The price is shown with its digits grouped, so 2500 reads 2,500.
  EXPECT_EQ(continueButton->continuesValue->text, "2,500");
  EXPECT_FALSE(button->interactable());

  offer->continues = 1;
  runtime.Step();
  EXPECT_TRUE(button->interactable());
  offer->continues = 0;
  // A maximum of -1 keeps the button usable even with 0 continues left.
  offer->maxContinues = -1;
  runtime.Step();
  EXPECT_TRUE(button->interactable());
}

TEST_F(ContinueGameTest, ADisabledOfferHearsNoSceneLoads) {
  offer->SetEnabled(false);
  // Had the offer heard this load, continues would be 2 and the index kMenu.
  Load(kMenu);
  EXPECT_EQ(offer->continues, 0);
  EXPECT_EQ(offer->currentSceneBuildIndex, kRound);
}

}  // namespace
}  // namespace game_test
