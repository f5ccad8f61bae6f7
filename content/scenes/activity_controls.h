#pragma once

#include "engine/core/scene_object.h"

namespace content {

// Registers the layer and the tag by which the rewards programme counts the player's input.
void RegisterActivityLayer();

// Puts the control on that layer with that tag, and makes it a target of the pointer (an image
// over its rectangle) when it is not one yet, so the pointer over it counts as activity.
void CountsAsActivity(engine::SceneObject& control);

// Every button, toggle and other selectable control under `root`, inactive ones included.
void CountControlsAsActivity(engine::SceneObject& root);

}  // namespace content
