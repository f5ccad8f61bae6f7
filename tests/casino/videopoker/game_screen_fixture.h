/*
 * Drives the poker game screen as a player would, by pressing named buttons, letting time pass and
 * reading the texts. SetUp puts the player in place and starts recording; StartGame must run
 * before any helper that goes through `game`, and DealHand before HoldAllAndDraw. The waits in
 * these helpers follow the screen's own deal and draw times, so a change to those times must be
 * carried over here.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "casino/videopoker/game_screen.h"
#include "casino/videopoker/poker_game.h"
#include "casino/videopoker/registered.h"
#include "casino/videopoker/screen_manager.h"
#include "engine/storage/preferences.h"
#include "foundation/events/game_events.h"
#include "foundation/utils/scene_object_utils.h"
#include "game/managers/player_manager.h"
#include "game/player_info.h"
#include "tests/casino/videopoker/poker_cards.h"
#include "tests/casino/videopoker/video_poker_fixture.h"

namespace poker_test {

// A player with a balance, the core started and its game screen open, and every credit and
// chance-earnings raise recorded.
class GameScreenTest : public VideoPokerTest {
 protected:
  using GameScreen = Game::Scripts::UI::Screens::GameScreen;

 public:
  using Raise = std::pair<std::string, int>;

 protected:
  void SetUp() override {
    VideoPokerTest::SetUp();
    engine::SceneObject& managers = engine::CreateObject("_PlayerManagers");
    profile = &managers.AddComponent<SolvaneGames::PlayerInfo>();
    profile->credits = 1000;
    managers.AddComponent<SolvaneGames::Managers::PlayerManager>().playerInfo = profile;
    using SolvaneGames::Events::GameEvents;
    // The sign tells a win from a stake while the amount stays positive: a stake of 50 is recorded
    // as {"-", 50}.
    GameEvents::Player::playerCreditsIncrease.Add([this](int amount) { raised.emplace_back("+", amount); });
    GameEvents::Player::playerCreditsDecrease.Add([this](int amount) { raised.emplace_back("-", amount); });
    GameEvents::Chance::increaseChanceEarnings.Add([this](int amount) { raised.emplace_back("chance", amount); });
  }

  static Game::Scripts::UI::ScreenManager& Screens() { return *Game::Scripts::UI::ScreenManager::Instance(); }
  // Gives null while no game screen is open, so tests also use it to see that the screen has gone.
  static std::shared_ptr<GameScreen> OpenGameScreen() {
    return std::dynamic_pointer_cast<GameScreen>(Screens().GetScreen(GameScreen::kName));
  }

  // The core started and the game screen reached through the title screen's fade.
  GameScreen& StartGame() {
    StartCore();
    // Just over the one-second fade, whose completion opens the game screen.
    runtime.AdvanceSeconds(1.05);
    game = OpenGameScreen();
    if (!game) throw std::logic_error("no game screen");
    return *game;
  }

  engine::Ref<engine::SceneObject> Element(std::string_view path) const {
    return SceneObjectUtils::FindChildByName(game->Root(), path);
  }
  std::string TextOf(std::string_view path) const { return Element(path)->GetComponent<engine::Text>()->text; }
  void Press(std::string_view path) const { Element(path)->GetComponent<engine::Button>()->onClick.Invoke(); }
  void PressDeal() const { Press("UI Buttons/Deal"); }

  // Returned by reference, so a test can overwrite the dealt cards in place.
  static Game::Scripts::PokerGame::Hand& Hand() {
    return Game::Scripts::Registered<Game::Scripts::PokerGame>::Instance().PlayerHand();
  }
  std::vector<bool> Holds() const {
    std::vector<bool> holds;
    for (const auto& card : game->cardGameObjects()) holds.push_back(card->ShowHold());
    return holds;
  }

  // Deals and, before the automatic holds, puts this hand in the player's slots.
  void DealHand(const char* cards) {
    PressDeal();
    // The faces appear at 0.1 s and the automatic holds are chosen at 1.6 s. A hand put in at 0.2
    // s is therefore not overwritten by the deal and is the one evaluated; 0.2 + 1.5 = 1.7 s ends
    // just after the holds.
    runtime.AdvanceSeconds(0.2);
    Hand() = HandOf(cards);
    runtime.AdvanceSeconds(1.5);
  }
  // Holds every card not held yet, draws and waits for the settlement.
  void HoldAllAndDraw() {
    for (int slot = 0; slot < 5; ++slot) {
      // A click toggles the hold, so clicking a card already held would release it and the draw
      // would replace it.
      if (!game->cardGameObjects()[static_cast<std::size_t>(slot)]->ShowHold()) game->CardClicked(slot);
    }
    PressDeal();
    // With all five held the settlement comes about 0.55 s after the press.
    runtime.AdvanceSeconds(0.7);
  }

  SolvaneGames::PlayerInfo* profile = nullptr;
  std::vector<Raise> raised;
  // Shares ownership of the screen, which stays alive after it closes until this is reset.
  std::shared_ptr<GameScreen> game;
};

}  // namespace poker_test
