#pragma once

#include <vector>

#include "engine/nav/nav_mesh_build_settings.h"

namespace engine {

// The surfaces of the current Runtime's static colliders as bake input, in world space: every
// enabled solid collider of an active object in the loaded scenes that belongs to no rigid body
// (character controllers neither). Spheres and capsules become polyhedra close to them; the area
// type comes from the nearest enabled NavMeshModifier up the hierarchy (walkable without one).
std::vector<NavMeshBuildSource> CollectColliderSources();

}  // namespace engine
