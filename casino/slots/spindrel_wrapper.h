#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace SolvaneGames::Managers {
class GameManager;
}

// The 3D slots launcher's bridge: gives a slots scene a game manager without placing one, and a
// fresh action canvas for every new game.
class _SpindrelWrapper : public engine::Behaviour {
  ENGINE_COMPONENT(_SpindrelWrapper)

 public:
  engine::Ref<SolvaneGames::Managers::GameManager> gameManager;
  engine::Ref<engine::SceneObject> gameManagerTemplate;
  engine::Ref<engine::SceneObject> actionCanvasTemplate;

  void Awake() override;
  void OnDestroy() override;

  // Only removes the game manager's casino game, when one is set.
  void InstantiateCasinoGame();

 private:
  void InstantiateActionCanvas();
};
