#pragma once

#include "engine/core/scene.h"

namespace content {

// The game scene's background music, "BGMPlayer": random tracks of the casino playlist, faded
// out at game over. It ends with the scene.
void AddGameMusic(engine::Scene& scene);

}  // namespace content
