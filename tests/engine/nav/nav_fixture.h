#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/core.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/box_collider.h"
#include "tests/support/engine_test.h"

namespace engine::testing {

// A runtime stepped at 50 frames a second, with builders of bake input.
class NavTest : public test_support::EngineTest {
 protected:
  static constexpr float kFrame = 0.02f;

  NavTest() {
    runtime.SetFrameStep(kFrame);
    Time::SetFixedDeltaTime(kFrame);
  }

  // A flat rectangle at height `y` from `low` (x, z) to `high` (x, z), facing up.
  static NavMeshBuildSource Quad(Vector2 low, Vector2 high, float y = 0.0f, int area = kWalkableArea) {
    return {{{low.x, y, low.y}, {low.x, y, high.y}, {high.x, y, low.y}, {high.x, y, high.y}}, {0, 1, 2, 2, 1, 3}, area};
  }
  // The 20 x 20 floor around the origin.
  static NavMeshBuildSource Floor() { return Quad({-10, -10}, {10, 10}); }

  BoxCollider& Box(const char* name, Vector3 center, Vector3 size) {
    SceneObject& object = CreateObject(name);
    object.transform().SetPosition(center);
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.SetSize(size);
    return box;
  }
  // A floor box whose top is the 20 x 20 square at y = 0, and a wall across it from x = -6 to 6
  // at z = 0.
  void FloorAndWall() {
    Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    Box("wall", {0, 1, 0}, {12, 2, 0.4f});
  }

  static NavMeshHit Sample(Vector3 point, float maxDistance, std::int32_t mask = kAllAreas) {
    NavMeshHit hit;
    NavMesh::SamplePosition(point, maxDistance, mask, &hit);
    return hit;
  }
  // Whether the mesh has a point within 0.2 m.
  static bool Walkable(Vector3 point) { return Sample(point, 0.2f).hit; }
};

}  // namespace engine::testing
