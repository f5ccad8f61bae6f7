#pragma once

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace content {

// The window pool's templates of the game scene.
struct WindowTemplates {
  // The gameplay menu, the manager's root menu.
  engine::Ref<engine::SceneObject> rootMenu;
  // The pop-up message window, with its title, message, icon and an OK button.
  engine::Ref<engine::SceneObject> popup;
};

WindowTemplates CreateWindowTemplates();

}  // namespace content
