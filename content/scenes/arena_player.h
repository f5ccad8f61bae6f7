#pragma once

#include "content/templates/action_templates.h"
#include "engine/core/scene_object.h"

namespace content {

// The player's character on `player` (tagged "Player", with `Player` and `PlayerController`): its
// hub and damage handler, a hit box tagged "LocalPlayer", fists that hit what comes close, the
// health the turret's shots take, the auto-targeting and the gun that answer the fire buttons.
void BuildArenaPlayer(engine::SceneObject& player, const ActionTemplates& templates);

}  // namespace content
