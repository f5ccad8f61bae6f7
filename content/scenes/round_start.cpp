#include "content/scenes/round_start.h"

#include "engine/core/scene_object.h"
#include "foundation/timers/quarn_timer.h"
#include "game/managers/game_manager.h"

namespace content {

void StartRoundOnLoad(engine::Scene& scene, SolvaneGames::Managers::GameManager& gameManager) {
  // A countdown of no length: its start comes one frame after the scene's objects are enabled.
  auto& timer = scene.CreateObject("_RoundStart").AddComponent<KORVEX::QuarnTimer>();
  timer.timeStartEvent.Bind(gameManager, &SolvaneGames::Managers::GameManager::Initialize);
}

}  // namespace content
