#pragma once

#include <memory>

#include "action/buff_data.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace content {

// What the action arena makes at run time: the round summary the UI manager puts up at game over,
// the pooled loot, and the two hostile factions' fighters.
struct ActionTemplates {
  engine::Ref<engine::SceneObject> gameOverScreen;
  engine::Ref<engine::SceneObject> healthLoot;
  engine::Ref<engine::SceneObject> shieldLoot;
  engine::Ref<engine::SceneObject> raider;
  engine::Ref<engine::SceneObject> brute;
};

ActionTemplates CreateActionTemplates();

}  // namespace content
