#pragma once

#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/nav/nav_mesh_data.h"
#include "engine/nav/nav_mesh_path.h"

namespace engine {

// Point and path queries on one navigation mesh, which it keeps alive. Not shared between threads.
class NavMeshQuery {
 public:
  explicit NavMeshQuery(std::shared_ptr<const NavMeshData> data);

  const std::shared_ptr<const NavMeshData>& data() const { return data_; }

  // The nearest point of the mesh, on polygons of the areas in the mask, at most `maxDistance`
  // away (which may be infinite, so that the whole mesh counts).
  NavMeshHit Nearest(Vector3 point, float maxDistance, std::int32_t areaMask) const;
  NavMeshPath Path(Vector3 from, Vector3 to, std::int32_t areaMask) const;
  // Detour's polygon under or near the point within the agent's reach (two radii across, one
  // height up and down), with the point on it; 0 when there is none.
  dtPolyRef PolygonNear(Vector3 point, const dtQueryFilter& filter, Vector3* onMesh) const;
  // The polygons that a walk from `start` (on polygon `startRef`) through each point in turn
  // crosses, each leg the shortest way between its ends, with the mesh point of the last one in
  // `end`. Empty when a point is off the mesh or out of reach of the one before.
  std::vector<dtPolyRef> PolygonsThrough(dtPolyRef startRef, Vector3 start, std::span<const Vector3> points,
                                         const dtQueryFilter& filter, Vector3* end) const;
  // How far from a point the ends of paths and agents may lie, as Detour's half extents.
  Vector3 reach() const;

  dtNavMeshQuery& detour() const { return *query_; }

 private:
  struct DetourDelete {
    void operator()(dtNavMeshQuery* query) const;
  };

  std::shared_ptr<const NavMeshData> data_;
  std::unique_ptr<dtNavMeshQuery, DetourDelete> query_;
};

}  // namespace engine
