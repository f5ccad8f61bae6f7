#pragma once

#include "engine/core/scene.h"

class Slot;

namespace SolvaneGames {
class ChanceTriggerObserverEvent;
}

namespace content {

// The scene's chance games: each request that the trigger passes on spins `machine` for free,
// and the spin waits for the remote result.
SolvaneGames::ChanceTriggerObserverEvent& BindChanceGames(engine::Scene& scene, Slot& machine);

}  // namespace content
