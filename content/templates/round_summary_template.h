#pragma once

#include "engine/core/scene_object.h"

namespace content {

// The round summary the UI manager shows at game over: its canvas with the summary screen and
// the return-to-menu button, which closes the round before the menu loads.
void BuildRoundSummary(engine::SceneObject& root);

}  // namespace content
