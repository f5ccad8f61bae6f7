#pragma once

#include "engine/core/scene_object.h"

class UserManager;

namespace content {

// The login screens under the login manager's object, wired into its settings: finding-server,
// pre-login, login, registration, password reset and account panels. The login panel shows
// first.
void BuildLoginCanvas(engine::SceneObject& managers, UserManager& userManager);

}  // namespace content
