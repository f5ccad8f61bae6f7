#pragma once

#include <string_view>

#include "engine/core/find.h"
#include "engine/core/transform.h"

namespace slot_testing {

// The objects of that name in the loaded scenes, inactive ones too.
inline int CountNamed(std::string_view name) {
  int count = 0;
  for (const auto& transform : engine::FindObjectsOfType<engine::Transform>(true)) {
    count += transform->sceneObject().name() == name ? 1 : 0;
  }
  return count;
}

}  // namespace slot_testing
