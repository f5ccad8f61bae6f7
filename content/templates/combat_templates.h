#pragma once

#include "content/templates/action_templates.h"

namespace content {

// The targeting's reticle, the player's and the turret's tracer shots, the blast of an
// explodable, and the HUD's buff meter.
void CreateCombatTemplates(ActionTemplates& templates);

}  // namespace content
