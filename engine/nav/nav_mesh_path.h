#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

// Complete: it reaches the target. Partial: it ends at the reachable point nearest to the target.
// Invalid: no path (an end off the mesh, or no mesh).
enum class NavMeshPathStatus { Complete, Partial, Invalid };

// A path as the points where it turns, its start first and its end last.
struct NavMeshPath {
  std::vector<Vector3> corners;
  NavMeshPathStatus status = NavMeshPathStatus::Invalid;
};

// A point found on the mesh: where, how far from the point asked about, and the area bit of the
// polygon it lies on. `hit` is false when none was found; the other fields then mean nothing.
struct NavMeshHit {
  Vector3 position{0.0f};
  float distance = 0.0f;
  std::int32_t mask = 0;
  bool hit = false;
};

}  // namespace engine
