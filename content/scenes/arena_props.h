#pragma once

#include "content/templates/action_templates.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace content {

// The turret on its pedestal at the arena's north end, shooting at the player's object.
void BuildArenaTurret(engine::Scene& scene, const ActionTemplates& templates);
// Two barrels side by side on the raiders' way in; one blast sets off the other.
void BuildArenaBarrels(engine::Scene& scene, const ActionTemplates& templates);
// The crate that opens a few seconds into the round and throws its loot at the player's feet.
void BuildLootDrop(engine::Scene& scene, const ActionTemplates& templates);

}  // namespace content
