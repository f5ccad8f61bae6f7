#pragma once

#include "engine/core/scene.h"
#include "game/managers/game_manager.h"

namespace content {

// The HUD of the game scene's machine, built after it: the readouts, the spin, bet, lines,
// maximum-bet and menu buttons on a panel indexed by a GUIMgr, the experience and jackpot keepers
// beside the machine, and the game's callbacks adapter on it.
void BuildGameSlotHud(engine::Scene& scene, SolvaneGames::Managers::GameManager& gameManager);

}  // namespace content
