#pragma once

#include "content/templates/hud_templates.h"
#include "engine/core/scene.h"
#include "foundation/ui/canvas_group_transition.h"

namespace content {

// The game scene's HUD: the system message display and the pools of its floating texts, then the
// action HUD with its health meters, balance readout and round clock. Answers the HUD's fade,
// which runs when the round ends. Built after the game manager, which the readout looks up.
CanvasGroupTransition& BuildActionHud(engine::Scene& scene, const HudTemplates& templates);

}  // namespace content
