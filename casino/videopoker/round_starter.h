#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"

namespace SolvaneGames::Managers {
class GameManager;
}

namespace Game::Scripts::Components {

// The scene's binding that starts its round when the scene starts (GameManager.Initialize), so
// the time scale is 1 and the video poker's timings run.
class RoundStarter : public engine::Behaviour {
  ENGINE_COMPONENT(RoundStarter)

 public:
  engine::Ref<SolvaneGames::Managers::GameManager> gameManager;

  void Start() override;
};

}  // namespace Game::Scripts::Components
