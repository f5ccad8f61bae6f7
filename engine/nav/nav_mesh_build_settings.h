#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/nav/nav_mesh_area.h"

namespace engine {

// The agent a navigation mesh is baked for: the mesh keeps `agentRadius` away from walls, needs
// `agentHeight` of head room, steps up ledges of at most `stepHeight` and walks slopes of at most
// `maxSlope` degrees. `cellSize` is the width of the voxels the input is sampled into (0: a third
// of the radius); their height is half of it.
struct NavMeshBuildSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float stepHeight = 0.4f;
  float maxSlope = 45.0f;
  float cellSize = 0.0f;
};

// Triangles in world space, every three indices one triangle, walked on from the side their
// winding faces (as for mesh colliders: clockwise seen from above faces up), with their area type.
struct NavMeshBuildSource {
  std::vector<Vector3> vertices;
  std::vector<int> indices;
  int area = kWalkableArea;
};

}  // namespace engine
