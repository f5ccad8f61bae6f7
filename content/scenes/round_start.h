#pragma once

#include "engine/core/scene.h"

namespace SolvaneGames::Managers {
class GameManager;
}

namespace content {

// Starts the scene's round on the first frame after it loads: the manager's Initialize, which
// sets the game running at time scale 1.
void StartRoundOnLoad(engine::Scene& scene, SolvaneGames::Managers::GameManager& gameManager);

}  // namespace content
