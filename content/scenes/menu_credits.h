#pragma once

#include "engine/core/scene_object.h"

namespace content {

// The main menu's balance label and insert-credits button, with the hints that an empty balance
// switches.
void BuildMenuCredits(engine::SceneObject& menu);

}  // namespace content
