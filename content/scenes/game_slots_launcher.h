#pragma once

#include "engine/core/scene.h"

namespace SolvaneGames::Managers {
class GameManager;
}

namespace content {

// The game scene's slots bridge, which keeps the scene's own game manager (its template serves a
// scene without one) and makes an action canvas at start and on every new game, then the camera
// that renders the slot machine into its texture.
void BuildSlotsLauncher(engine::Scene& scene, SolvaneGames::Managers::GameManager& gameManager);

}  // namespace content
