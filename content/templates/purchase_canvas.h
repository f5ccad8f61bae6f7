#pragma once

#include "engine/core/scene_object.h"

namespace content {

// The credit purchase canvas the UI manager spawns: its buy button opens the payment page, the
// reload button brings credits booked there into the game, and the close button closes the page
// and the canvas.
void BuildPurchaseCanvas(engine::SceneObject& root);

}  // namespace content
