#pragma once

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace content {

// The floating texts of the game scene's HUD; each is shown from its pool and plays once.
struct HudTemplates {
  engine::Ref<engine::SceneObject> gainText;
  engine::Ref<engine::SceneObject> systemMessage;
};

HudTemplates CreateHudTemplates();

}  // namespace content
