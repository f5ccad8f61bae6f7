#pragma once

#include <string_view>

#include "engine/core/call_game_code.h"
#include "engine/core/scene_object.h"

namespace engine {

// Calls an engine hook on each component of the object, each through the failure boundary; by
// index, as a hook may add components.
template <class Hook>
void CallOnComponents(const SceneObject& object, std::string_view what, Hook hook) {
  const auto& components = object.components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component* component = components[i].get();
    CallGameCode(what, component, [&] { hook(*component); });
  }
}

}  // namespace engine
