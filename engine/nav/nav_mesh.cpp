/*
 * Static access to the current NavModule's mesh. A bake is built first and handed to the module
 * only on success; queries go through the module's query object, which may be null.
 */
#include "engine/nav/nav_mesh.h"

#include <vector>

#include "engine/nav/collider_sources.h"
#include "engine/nav/nav_mesh_builder.h"
#include "engine/nav/nav_module.h"

namespace engine {

bool NavMesh::Bake(const NavMeshBuildSettings& settings, std::span<const NavMeshBuildSource> sources) {
  std::shared_ptr<const NavMeshData> baked = BuildNavMesh(settings, sources);
  if (!baked) return false;
  SetData(std::move(baked));
  return true;
}

bool NavMesh::BakeFromColliders(const NavMeshBuildSettings& settings) {
  // Bake takes a span, so the triangles must stay alive in a local until it returns.
  const std::vector<NavMeshBuildSource> sources = CollectColliderSources();
  return Bake(settings, sources);
}

void NavMesh::SetData(std::shared_ptr<const NavMeshData> data) { NavModule::Current().SetData(std::move(data)); }

std::shared_ptr<const NavMeshData> NavMesh::data() { return NavModule::Current().data(); }

bool NavMesh::SamplePosition(Vector3 source, float maxDistance, std::int32_t areaMask, NavMeshHit* hit) {
  // `hit` must not be null: it is written in every case, so without a query the caller gets a
  // default result, not a stale one.
  const NavMeshQuery* query = NavModule::Current().query();
  *hit = query != nullptr ? query->Nearest(source, maxDistance, areaMask) : NavMeshHit{};
  return hit->hit;
}

bool NavMesh::CalculatePath(Vector3 source, Vector3 target, std::int32_t areaMask, NavMeshPath* path) {
  const NavMeshQuery* query = NavModule::Current().query();
  *path = query != nullptr ? query->Path(source, target, areaMask) : NavMeshPath{};
  return path->status != NavMeshPathStatus::Invalid;
}

}  // namespace engine
