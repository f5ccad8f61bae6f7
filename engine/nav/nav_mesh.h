#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/nav/nav_mesh_area.h"
#include "engine/nav/nav_mesh_build_settings.h"
#include "engine/nav/nav_mesh_data.h"
#include "engine/nav/nav_mesh_path.h"

namespace engine {

// The current Runtime's navigation mesh (none until one is baked or set; a new Runtime has
// none), and the queries on it. Setting a mesh places every enabled agent on it afresh.
class NavMesh {
 public:
  // Bakes from the given triangles, or from the scene's static colliders (CollectColliderSources),
  // and makes the result the current mesh; false, with the mesh unchanged, when the bake failed.
  static bool Bake(const NavMeshBuildSettings& settings, std::span<const NavMeshBuildSource> sources);
  static bool BakeFromColliders(const NavMeshBuildSettings& settings);

  static void SetData(std::shared_ptr<const NavMeshData> data);
  static std::shared_ptr<const NavMeshData> data();

  // The nearest point of the mesh at most `maxDistance` away (infinite: anywhere) on polygons of
  // the areas in `areaMask`. False, with `hit->hit` false, when there is none.
  static bool SamplePosition(Vector3 source, float maxDistance, std::int32_t areaMask, NavMeshHit* hit);
  // The path between the mesh points nearest to the two ends, over the areas in the mask. False
  // when there is none (an end off the mesh); a partial path counts as found.
  static bool CalculatePath(Vector3 source, Vector3 target, std::int32_t areaMask, NavMeshPath* path);
};

}  // namespace engine
