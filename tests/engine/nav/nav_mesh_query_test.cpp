/*
 * Checks the two questions asked of a baked mesh: the nearest point to a position and the path
 * between two positions. Each test bakes its own scene, except where the lack of a mesh is the
 * point. Expected positions lie 0.5 m inside the input's edges, because the bake keeps the default
 * agent radius clear of them.
 */
#include <cmath>
#include <limits>

#include "tests/engine/nav/nav_fixture.h"

namespace engine::testing {
namespace {

using ::testing::SizeIs;

constexpr float kNoLimit = std::numeric_limits<float>::infinity();

class NavMeshQueryTest : public NavTest {};

TEST_F(NavMeshQueryTest, NearestPointsHonourTheLimitAndTheAreaMask) {
  // The floor, and a patch of area 3 apart from it from x = 14 to 20.
  const NavMeshBuildSource sources[] = {Floor(), Quad({14, -5}, {20, 5}, 0.0f, 3)};
  ASSERT_TRUE(NavMesh::Bake({}, sources));
  struct Case {
    const char* label;
    Vector3 point;
    float maxDistance;
    std::int32_t mask;
    bool found;
    Vector3 expected;
  };
  // The pairs differ in one thing at a time. A point 1 m above the floor is found with a limit of
  // 1.5 and missed with 0.5; from z = -100 the floor's edge at -9.5 is nearest, until the mask
  // leaves just the patch, whose nearest corner is (14.5, -4.5).
  const Case cases[] = {
      {"above the floor within the limit", {2, 1, 3}, 1.5f, kAllAreas, true, {2, 0, 3}},
      {"above the floor beyond the limit", {2, 1, 3}, 0.5f, kAllAreas, false, {}},
      {"above the patch, its area left out", {17, 0.2f, 0}, 1.0f, 1 << kWalkableArea, false, {}},
      {"above the patch, its area taken in", {17, 0.2f, 0}, 1.0f, 1 << 3, true, {17, 0, 0}},
      {"far away without a limit", {0, 0, -100}, kNoLimit, kAllAreas, true, {0, 0, -9.5f}},
      {"far away without a limit, only the patch", {0, 0, -100}, kNoLimit, 1 << 3, true, {14.5f, 0, -4.5f}},
      {"an area no polygon has", {2, 0, 3}, kNoLimit, 1 << 5, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const NavMeshHit hit = Sample(c.point, c.maxDistance, c.mask);
    ASSERT_EQ(hit.hit, c.found);
    if (!c.found) continue;
    // The mesh keeps the agent radius from the input's edges, on cells a sixth of a metre wide.
    EXPECT_NEAR(hit.position.x, c.expected.x, 0.2f);
    EXPECT_NEAR(hit.position.y, c.expected.y, 0.1f);
    EXPECT_NEAR(hit.position.z, c.expected.z, 0.2f);
    EXPECT_FLOAT_EQ(hit.distance, glm::distance(hit.position, c.point));
  }
  // The hit names the area of the polygon found as a single bit, even though the query allowed
  // every area.
  EXPECT_EQ(Sample({17, 0, 0}, 1.0f).mask, 1 << 3);
}

TEST_F(NavMeshQueryTest, WithoutAMeshOrOnAnEmptyOneNothingIsFound) {
  // Nothing has been baked yet in this test, so this covers the state without any mesh.
  EXPECT_FALSE(Sample({0, 0, 0}, kNoLimit).hit);
  NavMeshPath path;
  EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 1}, kAllAreas, &path));

  // A wall alone has nothing to walk on.
  const NavMeshBuildSource wall{{{0, 0, 0}, {0, 3, 0}, {5, 0, 0}, {5, 3, 0}}, {0, 1, 2, 2, 1, 3}};
  // Baking succeeds without a walkable surface and yields empty data, a different state from
  // having no mesh.
  ASSERT_TRUE(NavMesh::Bake({}, std::span(&wall, 1)));
  ASSERT_TRUE(NavMesh::data()->empty());
  EXPECT_FALSE(Sample({0, 0, 0}, kNoLimit).hit);
  EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 1}, kAllAreas, &path));
  EXPECT_EQ(path.status, NavMeshPathStatus::Invalid);
}

TEST_F(NavMeshQueryTest, APathAroundAWallTurnsAtItsEnd) {
  FloorAndWall();
  ASSERT_TRUE(NavMesh::BakeFromColliders({}));
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({1, 0, -4}, {1, 0, 4}, kAllAreas, &path));
  EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
  ASSERT_THAT(path.corners, SizeIs(::testing::Ge(3u)));
  EXPECT_NEAR(glm::distance(path.corners.front(), Vector3(1, 0, -4)), 0.0f, 0.1f);
  EXPECT_NEAR(glm::distance(path.corners.back(), Vector3(1, 0, 4)), 0.0f, 0.1f);
  // Every turn lies past the wall's nearer end (x = 6), the agent radius clear of it.
  for (std::size_t i = 1; i + 1 < path.corners.size(); ++i) {
    // The first and last corners are the path's ends at x = 1, so the loop leaves them out and
    // checks the turns between them.
    EXPECT_GE(path.corners[i].x, 6.3f) << i;
    EXPECT_LE(path.corners[i].x, 7.0f) << i;
  }
}

TEST_F(NavMeshQueryTest, APathToAnUnreachablePointIsPartial) {
  // Two floors two metres apart: no way across.
  const NavMeshBuildSource sources[] = {Quad({-10, -10}, {-1, 10}), Quad({1, -10}, {10, 10})};
  ASSERT_TRUE(NavMesh::Bake({}, sources));
  NavMeshPath path;
  // An unreachable target still gives a path and a true result; callers have to read the status to
  // learn that it ends early, here at the near floor's edge by x = -1.5.
  ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, kAllAreas, &path));
  EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
  EXPECT_NEAR(path.corners.back().x, -1.5f, 0.2f);
}

}  // namespace
}  // namespace engine::testing
