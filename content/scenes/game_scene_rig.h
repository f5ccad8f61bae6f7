#pragma once

#include "content/templates/window_templates.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace content {

// The player's focus target (tagged "Player") with the orbit camera following it; the main
// camera's brain puts the camera where the rig's virtual camera is. Answers the focus target.
engine::SceneObject& BuildOrbitCamera(engine::Scene& scene, engine::SceneObject& mainCamera);
// The window pool with the root menu and pop-up templates, the window manager, and a pop-up
// trigger that greets the player at the slot floor's entrance.
void BuildWindowSystem(engine::Scene& scene, const WindowTemplates& templates);

}  // namespace content
