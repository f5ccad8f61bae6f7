#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/nav/nav_mesh_area.h"

namespace engine {

// Gives the colliders of its object and its children, while enabled, an area type when the
// navigation mesh is baked from the scene's colliders. The nearest one up the hierarchy counts.
class NavMeshModifier final : public Behaviour {
  ENGINE_COMPONENT(NavMeshModifier)

 public:
  NavMeshModifier() = default;
  explicit NavMeshModifier(int area) : area(area) {}

  int area = kWalkableArea;
};

}  // namespace engine
