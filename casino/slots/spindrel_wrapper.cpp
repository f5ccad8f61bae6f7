#include "casino/slots/spindrel_wrapper.h"

#include "engine/core/instantiate.h"
#include "game/events/game_events.h"
#include "game/managers/game_manager.h"

using SolvaneGames::Events::GameEvents;

void _SpindrelWrapper::Awake() {
  if (!gameManager && gameManagerTemplate) {
    engine::SceneObject& created = engine::Instantiate(gameManagerTemplate);
    created.SetName("_GameManager");
    created.SetActive(true);
    gameManager = created.GetComponent<SolvaneGames::Managers::GameManager>();
  }
  InstantiateActionCanvas();
  GameEvents::Gameplay::startNewGame.Add(*this, &_SpindrelWrapper::InstantiateActionCanvas);
}

void _SpindrelWrapper::OnDestroy() {
  GameEvents::Gameplay::startNewGame.Remove(*this, &_SpindrelWrapper::InstantiateActionCanvas);
}

void _SpindrelWrapper::InstantiateCasinoGame() {
  if (gameManager && gameManager->casinoGame) engine::Destroy(gameManager->casinoGame);
}

void _SpindrelWrapper::InstantiateActionCanvas() {
  if (actionCanvasTemplate) engine::Instantiate(actionCanvasTemplate);
}
