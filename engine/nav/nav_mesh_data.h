#pragma once

#include <memory>

#include "engine/math/bounds.h"
#include "engine/nav/nav_mesh_build_settings.h"

class dtNavMesh;

namespace engine {

// A baked navigation mesh: Detour's mesh of one tile, with the settings and the input bounds it
// was baked from. It never changes once baked, so runtimes, agents and queries share it. An empty
// one (nothing walkable in the input) has no Detour mesh.
class NavMeshData {
 public:
  struct DetourDelete {
    void operator()(dtNavMesh* mesh) const;
  };
  using DetourMesh = std::unique_ptr<dtNavMesh, DetourDelete>;

  NavMeshData(DetourMesh mesh, const NavMeshBuildSettings& settings, const Bounds& bounds);

  bool empty() const { return mesh_ == nullptr; }
  const NavMeshBuildSettings& settings() const { return settings_; }
  const Bounds& bounds() const { return bounds_; }
  // Detour's queries and crowds read it without changing it, but take it by a plain pointer.
  dtNavMesh* detour() const { return mesh_.get(); }

 private:
  DetourMesh mesh_;
  NavMeshBuildSettings settings_;
  Bounds bounds_;
};

}  // namespace engine
