#pragma once

#include "content/templates/action_templates.h"

namespace content {

// The two hostile factions' fighters, tagged "Enemy" for the player's targeting, each with its
// claws, overhead meter and kill rewards; and the player's side, which both fight.
void CreateFighterTemplates(ActionTemplates& templates);

}  // namespace content
