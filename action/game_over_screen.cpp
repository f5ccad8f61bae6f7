#include "action/game_over_screen.h"

#include "engine/core/find.h"
#include "foundation/audio/background_music.h"
#include "game/events/game_events.h"
#include "game/managers/player_manager.h"
#include "game/managers/ui_manager.h"

namespace SolvaneGames {

using Events::GameEvents;

void GameOverScreen::PayBonus(std::int32_t amount) { GameEvents::Player::playerCreditsIncrease.Raise(amount); }

void GameOverScreen::FinishRound() {
  if (auto playerManager = engine::FindObjectOfType<Managers::PlayerManager>()) playerManager->ResetGameData();
  if (auto uiManager = engine::FindObjectOfType<Managers::UIManager>()) {
    engine::Destroy(uiManager->sceneObject());
  }
  if (auto music = engine::FindObjectOfType<KORVEX::Audio::BackgroundMusic>()) engine::Destroy(music->sceneObject());
  GameEvents::Player::savePlayerData.Raise();
  GameEvents::Gameplay::changeGameState.Raise(GameState::PREGAME);
}

}  // namespace SolvaneGames
