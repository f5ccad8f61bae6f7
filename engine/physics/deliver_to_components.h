#pragma once

#include <string_view>

#include "engine/core/call_game_code.h"
#include "engine/core/scene_object.h"

namespace engine {

// Runs `hook` on each component of `object` inside the game-code boundary, disabled ones
// included. Components that a hook adds are reached too: the list is read afresh each time.
template <class Hook>
void DeliverToComponents(const SceneObject& object, std::string_view what, Hook&& hook) {
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    Component& component = *object.components()[i];
    CallGameCode(what, &component, [&] { hook(component); });
  }
}

}  // namespace engine
