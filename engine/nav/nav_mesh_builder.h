#pragma once

#include <memory>
#include <span>

#include "engine/nav/nav_mesh_build_settings.h"
#include "engine/nav/nav_mesh_data.h"

namespace engine {

// Bakes the sources into a navigation mesh with Recast. Settings out of range refuse the bake
// (an error logged, null answered); a source with broken triangles or an unknown area is left out
// with an error logged. Input with nothing walkable bakes an empty mesh.
std::shared_ptr<const NavMeshData> BuildNavMesh(const NavMeshBuildSettings& settings,
                                                std::span<const NavMeshBuildSource> sources);

}  // namespace engine
