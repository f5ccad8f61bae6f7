#pragma once

#include "engine/core/scene_object.h"

namespace content {

// The main menu's account controls: the account and back buttons of the login manager's account
// panel, the purchase button that opens the purchase canvas, the continue offer with its price,
// and the "rate us" prompt (closed).
void BuildMainMenuAccount(engine::SceneObject& menu);

}  // namespace content
