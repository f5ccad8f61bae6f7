/*
 * Seeds the credit figure in the preference store on a first start and loads it on later ones.
 * Credits reads the store, not the member that SetCredits changes.
 */
#include "casino/videopoker/player_data.h"

#include "engine/storage/preferences.h"

namespace Game::Scripts {

void PlayerData::Initialize() {
  if (!engine::Preferences::HasKey(Constants::Game::PLAYER_CREDITS)) {
    credits_ = Constants::Game::STARTING_GAME_CREDITS;
    engine::Preferences::SetInt(Constants::Game::PLAYER_CREDITS, credits_);
  } else {
    credits_ = engine::Preferences::GetInt(Constants::Game::PLAYER_CREDITS);
  }
}

int PlayerData::Credits() const { return engine::Preferences::GetInt(Constants::Game::PLAYER_CREDITS, 0); }

}  // namespace Game::Scripts
