/*
 * Answers nearest-point and path questions with a Detour query object over a shared mesh. Without
 * a usable mesh query_ stays null, and Nearest and PolygonNear then find nothing. Path and
 * PolygonsThrough first snap their points to polygons through PolygonNear, then search from
 * polygon to polygon; Path goes on to reduce the result to its corners, while PolygonsThrough
 * joins several searches into one corridor.
 */
#include "engine/nav/nav_mesh_query.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/nav/detour_convert.h"

namespace engine {
namespace {

using detail::FromDetour;
using detail::ToDetour;

constexpr int kSearchNodes = 4096;
// A longer route is cut to this many polygons and so doesn't end at its goal: Path calls it
// partial, PolygonsThrough gives up.
constexpr int kMaxPathPolygons = 2048;
constexpr int kMaxCorners = 512;

// Detour's own nearest-polygon search prefers a polygon under the point to a nearer one beside
// it; this one takes the nearest by straight-line distance.
class NearestPolygon final : public dtPolyQuery {
 public:
  NearestPolygon(const dtNavMeshQuery& query, const float* point) : query_(query), point_(point) {}

  // Detour hands over polygons in batches, already filtered, so the best one so far carries over
  // between calls. Off-mesh links have no surface and are skipped.
  void process(const dtMeshTile* /*tile*/, dtPoly** polys, dtPolyRef* refs, int count) override {
    for (int i = 0; i < count; ++i) {
      if (polys[i]->getType() != DT_POLYTYPE_GROUND) continue;
      float closest[3];
      if (dtStatusFailed(query_.closestPointOnPoly(refs[i], point_, closest, nullptr))) continue;
      const float distance = dtVdistSqr(point_, closest);
      if (distance < bestSquared) {
        bestSquared = distance;
        dtVcopy(best, closest);
        flags = polys[i]->flags;
      }
    }
  }

  float bestSquared = std::numeric_limits<float>::infinity();
  float best[3] = {0.0f, 0.0f, 0.0f};
  unsigned short flags = 0;

 private:
  const dtNavMeshQuery& query_;
  const float* point_;
};

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void NavMeshQuery::DetourDelete::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

NavMeshQuery::NavMeshQuery(std::shared_ptr<const NavMeshData> data) : data_(std::move(data)) {
  if (!data_ || data_->empty()) return;
  query_.reset(dtAllocNavMeshQuery());
  // A query that can't be initialised is dropped, so a query_ that is set is ready to use.
  if (query_ && dtStatusFailed(query_->init(data_->detour(), kSearchNodes))) query_.reset();
}

// A radius of 0.4 reaches 0.8 to each side; one of 0.1 would reach 0.2 and is raised to 0.5. This
// reads data_ unchecked, so PolygonNear tests query_ before calling it.
Vector3 NavMeshQuery::reach() const {
  const NavMeshBuildSettings& agent = data_->settings();
  const float across = std::max(agent.agentRadius * 2.0f, 0.5f);
  return {across, std::max(agent.agentHeight, 0.5f), across};
}

NavMeshHit NavMeshQuery::Nearest(Vector3 point, float maxDistance, std::int32_t areaMask) const {
  // Written as a negated test so that a NaN distance is turned away too.
  if (!query_ || !Finite(point) || !(maxDistance >= 0.0f)) return {};
  Vector3 half(maxDistance);
  if (std::isinf(maxDistance)) {
    // A box that holds the whole mesh.
    const Bounds& bounds = data_->bounds();
    // The farther side decides on each axis: with the point at 10 and the mesh from 0 to 4,
    // max(10, 6) + 1 = 11 covers -1 to 21.
    half = glm::max(glm::abs(point - bounds.Min()), glm::abs(point - bounds.Max())) + Vector3(1.0f);
  }
  const dtQueryFilter filter = detail::AreaFilter(areaMask);
  NearestPolygon nearest(*query_, ToDetour(point));
  query_->queryPolygons(ToDetour(point), ToDetour(half), &filter, &nearest);
  const float distance = std::sqrt(nearest.bestSquared);
  // Infinity means no polygon was found. The box's corners lie beyond maxDistance: with 2, a mesh
  // point off by 2 in both x and z is about 2.83 away and is dropped.
  if (!std::isfinite(distance) || distance > maxDistance) return {};
  return {FromDetour(nearest.best), distance, static_cast<std::int32_t>(nearest.flags), true};
}

dtPolyRef NavMeshQuery::PolygonNear(Vector3 point, const dtQueryFilter& filter, Vector3* onMesh) const {
  if (!query_ || !Finite(point)) return 0;
  const Vector3 half = reach();
  dtPolyRef ref = 0;
  float nearest[3];
  if (dtStatusFailed(query_->findNearestPoly(ToDetour(point), ToDetour(half), &filter, &ref, nearest)) || ref == 0) {
    return 0;
  }
  *onMesh = FromDetour(nearest);
  return ref;
}

NavMeshPath NavMeshQuery::Path(Vector3 from, Vector3 to, std::int32_t areaMask) const {
  NavMeshPath path;
  const dtQueryFilter filter = detail::AreaFilter(areaMask);
  Vector3 start(0.0f);
  Vector3 end(0.0f);
  const dtPolyRef startRef = PolygonNear(from, filter, &start);
  const dtPolyRef endRef = PolygonNear(to, filter, &end);
  if (startRef == 0 || endRef == 0) return path;
  std::vector<dtPolyRef> polygons(kMaxPathPolygons);
  int count = 0;
  const dtStatus found = query_->findPath(startRef, endRef, ToDetour(start), ToDetour(end), &filter, polygons.data(),
                                          &count, kMaxPathPolygons);
  if (dtStatusFailed(found) || count == 0) return path;
  // When the goal can't be reached, findPath ends at the polygon it found nearest to it, so the
  // end moves to the closest point on that polygon.
  const bool partial = polygons[static_cast<std::size_t>(count - 1)] != endRef;
  if (partial) {
    float closest[3];
    query_->closestPointOnPoly(polygons[static_cast<std::size_t>(count - 1)], ToDetour(end), closest, nullptr);
    end = FromDetour(closest);
  }
  std::vector<float> corners(kMaxCorners * 3);
  int cornerCount = 0;
  if (dtStatusFailed(query_->findStraightPath(ToDetour(start), ToDetour(end), polygons.data(), count, corners.data(),
                                              nullptr, nullptr, &cornerCount, kMaxCorners))) {
    return path;
  }
  path.corners.reserve(static_cast<std::size_t>(cornerCount));
  for (int i = 0; i < cornerCount; ++i) path.corners.push_back(FromDetour(&corners[static_cast<std::size_t>(i) * 3]));
  path.status = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
  return path;
}

std::vector<dtPolyRef> NavMeshQuery::PolygonsThrough(dtPolyRef startRef, Vector3 start, std::span<const Vector3> points,
                                                     const dtQueryFilter& filter, Vector3* end) const {
  // With no points to visit, this returns just startRef and sets end to start.
  std::vector<dtPolyRef> polygons{startRef};
  std::vector<dtPolyRef> leg(kMaxPathPolygons);
  Vector3 at = start;
  for (const Vector3 point : points) {
    Vector3 onMesh(0.0f);
    const dtPolyRef to = PolygonNear(point, filter, &onMesh);
    if (to == 0) return {};
    int count = 0;
    const dtStatus found = query_->findPath(polygons.back(), to, ToDetour(at), ToDetour(onMesh), &filter, leg.data(),
                                            &count, kMaxPathPolygons);
    // The whole walk fails if one leg stops short. Legs A B C and C D join as A B C D; a point on
    // the polygon already reached gives a leg of one and adds nothing.
    if (dtStatusFailed(found) || count == 0 || leg[static_cast<std::size_t>(count - 1)] != to) return {};
    // Each leg starts on the polygon where the one before ended.
    polygons.insert(polygons.end(), leg.begin() + 1, leg.begin() + count);
    at = onMesh;
  }
  *end = at;
  return polygons;
}

}  // namespace engine
