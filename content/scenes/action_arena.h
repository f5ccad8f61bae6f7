#pragma once

#include "content/templates/action_templates.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace content {

// The game scene's arena around its machine: the player's character holding its ground at the
// centre, spawn points of two hostile factions with their pools, a turret, barrels, loot with
// pick-ups, and the player's meters on the HUD. `player` is the object the camera follows, tagged
// "Player".
void BuildActionArena(engine::Scene& scene, const ActionTemplates& templates, engine::SceneObject& player);

}  // namespace content
