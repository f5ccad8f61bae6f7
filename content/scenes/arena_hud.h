#pragma once

#include "content/templates/action_templates.h"
#include "engine/core/scene.h"

namespace content {

// The player's own meters, and the buff display whose meters show the buffs the pick-ups apply
// (the pick-ups ask it about shields).
void BuildArenaHud(engine::Scene& scene);

}  // namespace content
