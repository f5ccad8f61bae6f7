/*
 * Initializes the bound game manager at scene start; without one, nothing happens.
 */
#include "casino/videopoker/round_starter.h"

#include "game/managers/game_manager.h"

namespace Game::Scripts::Components {

void RoundStarter::Start() {
  if (gameManager) gameManager->Initialize();
}

}  // namespace Game::Scripts::Components
