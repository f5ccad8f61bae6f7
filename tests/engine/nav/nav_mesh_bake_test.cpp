/*
 * Bakes small hand-made scenes and checks which surfaces become part of the navigation mesh. Input
 * comes either as triangle sources or from the colliders in the scene, and the result is probed
 * with point samples and paths rather than by looking at polygons. A successful bake replaces the
 * mesh that those queries use, so a loop can bake anew for each case. Refused settings and broken
 * sources are told apart: the former keep the old mesh, the latter are skipped.
 */
#include <cmath>
#include <numbers>

#include "engine/nav/nav_mesh_modifier.h"
#include "engine/physics/rigidbody.h"
#include "tests/engine/nav/nav_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class NavMeshBakeTest : public NavTest {};

// A 4 m wide ramp rising along +z from (0, 0, 0) at `degrees`, 6 m long.
NavMeshBuildSource Ramp(float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  const Vector3 top(0.0f, 6.0f * std::sin(radians), 6.0f * std::cos(radians));
  // The vertices run low and high at x = -2, then low and high at x = 2, the order Quad uses, so
  // the same indices make both triangles face up. The area is left to its default.
  return {{{-2, 0, 0}, Vector3(-2, 0, 0) + top, {2, 0, 0}, Vector3(2, 0, 0) + top}, {0, 1, 2, 2, 1, 3}};
}

TEST_F(NavMeshBakeTest, SlopesAboveTheMaximumAreNotWalked) {
  struct Case {
    float degrees;
    float maxSlope;
    bool walkable;
  };
  for (const Case c : {Case{40, 45, true}, Case{50, 45, false}, Case{50, 60, true}}) {
    SCOPED_TRACE(c.degrees);
    NavMeshBuildSettings settings;
    settings.maxSlope = c.maxSlope;
    // Voxels of a steep ramp are steps, which must be climbable too.
    settings.stepHeight = 0.8f;
    const NavMeshBuildSource ramp = Ramp(c.degrees);
    // The bake succeeds even when the only surface is too steep; the missing walkable point is
    // what shows the limit at work.
    ASSERT_TRUE(NavMesh::Bake(settings, std::span(&ramp, 1)));
    const Vector3 middle = (ramp.vertices[0] + ramp.vertices[3]) * 0.5f;
    // and they stand a little above it.
    EXPECT_EQ(Sample(middle, 0.5f).hit, c.walkable);
  }
}

TEST_F(NavMeshBakeTest, AStepUpToTheStepHeightJoinsTheFloor) {
  for (const float step : {0.3f, 0.6f}) {
    SCOPED_TRACE(step);
    // The floor, and a 6 x 6 platform `step` high on it.
    const NavMeshBuildSource sources[] = {Floor(), Quad({-3, -3}, {3, 3}, step)};
    NavMeshBuildSettings settings;
    settings.stepHeight = 0.4f;
    ASSERT_TRUE(NavMesh::Bake(settings, sources));
    NavMeshPath path;
    // A path is found for both heights, since the platform's top is walkable by itself. With the
    // 0.6 m step, above the limit of 0.4, the platform is cut off and the path only gets part of
    // the way, so the status has to be compared.
    ASSERT_TRUE(NavMesh::CalculatePath({-8, 0, 0}, {0, step, 0}, kAllAreas, &path));
    EXPECT_EQ(path.status == NavMeshPathStatus::Complete, step <= settings.stepHeight);
  }
}

TEST_F(NavMeshBakeTest, TheAgentsRadiusAndHeightShapeTheMesh) {
  // The floor under a roof 1.5 m above it that covers x >= 0.
  const NavMeshBuildSource roof{{{0, 1.5f, -10}, {10, 1.5f, -10}, {0, 1.5f, 10}, {10, 1.5f, 10}}, {0, 1, 2, 2, 1, 3}};
  // The roof lists its corners along x first, unlike Quad, so with the same indices its triangles
  // face down. It is no floor to stand on itself but limits the headroom beneath it to 1.5 m.
  const NavMeshBuildSource sources[] = {Floor(), roof};
  struct Case {
    float radius;
    float height;
  };
  for (const Case c : {Case{0.5f, 2.0f}, Case{1.0f, 1.0f}}) {
    SCOPED_TRACE(c.radius);
    NavMeshBuildSettings settings;
    settings.agentRadius = c.radius;
    settings.agentHeight = c.height;
    ASSERT_TRUE(NavMesh::Bake(settings, sources));
    // The edge keeps the radius from the floor's end.
    EXPECT_NEAR(Sample({-20, 0, 0}, 100.0f).position.x, -10.0f + c.radius, 0.2f);
    EXPECT_EQ(Walkable({5, 0, 0}), c.height < 1.5f);
  }
}

TEST_F(NavMeshBakeTest, StaticSolidCollidersAreBakedWithTheirAreas) {
  Box("floor", {0, -0.5f, 0}, {20, 1, 20});
  // Boxes with room for an agent on top; the marked one low enough to step on.
  Box("marked", {-6, 0.1f, 0}, {4, 0.2f, 4}).sceneObject().AddComponent<NavMeshModifier>(4);
  Box("blocked", {0, 0.5f, 6}, {4, 1, 4}).sceneObject().AddComponent<NavMeshModifier>(kNotWalkableArea);
  Box("plain", {0, 0.5f, -6}, {4, 1, 4});
  BoxCollider& moving = Box("moving", {6, 2, 0}, {4, 0.2f, 4});
  // Even a kinematic body, which physics does not push around, takes its collider out of the bake.
  moving.sceneObject().AddComponent<Rigidbody>().SetIsKinematic(true);
  Box("trigger", {-6, 2, -6}, {4, 0.2f, 4}).SetIsTrigger(true);
  Box("disabled", {6, 2, 6}, {4, 0.2f, 4}).SetEnabled(false);
  ASSERT_TRUE(NavMesh::BakeFromColliders({}));

  EXPECT_EQ(Sample({-6, 0.2f, 0}, 0.3f).mask, 1 << 4);
  // The marked box spans x from -8 to -4, so this point is on the plain floor beside it: the
  // modifier's area stays on its own object.
  EXPECT_EQ(Sample({-9, 0, 0}, 0.3f).mask, 1 << kWalkableArea);
  EXPECT_TRUE(Walkable({0, 1, -6}));
  EXPECT_FALSE(Walkable({0, 1, 6}));
  // Boxes of bodies, triggers and disabled colliders are not in the mesh: the floor is below.
  EXPECT_FALSE(Walkable({6, 2.1f, 0}));
  EXPECT_FALSE(Walkable({-6, 2.1f, -6}));
  EXPECT_FALSE(Walkable({6, 2.1f, 6}));
  EXPECT_TRUE(Walkable({6, 0, 0}));
}

TEST_F(NavMeshBakeTest, BadSettingsRefuseTheBakeAndKeepTheMesh) {
  const NavMeshBuildSource floor = Floor();
  ASSERT_TRUE(NavMesh::Bake({}, std::span(&floor, 1)));
  const auto kept = NavMesh::data();
  NavMeshBuildSettings settings;
  // The upper end is exclusive: 90 degrees itself is refused.
  settings.maxSlope = 90.0f;
  EXPECT_FALSE(NavMesh::Bake(settings, std::span(&floor, 1)));
  settings = {};
  // A NaN compares false with every number, so a check for a height at or below 0 would let it
  // through; the height has to be required to be above 0.
  settings.agentHeight = std::nanf("");
  EXPECT_FALSE(NavMesh::Bake(settings, std::span(&floor, 1)));
  EXPECT_THAT(TakeErrors(), ElementsAre("Navigation mesh bake refused: the maximum slope must be 0 to 90 degrees",
                                        "Navigation mesh bake refused: the agent height must be above 0"));
  EXPECT_EQ(NavMesh::data(), kept);
}

TEST_F(NavMeshBakeTest, BrokenSourcesAreLeftOutAndTheRestIsBaked) {
  NavMeshBuildSource outside = Quad({20, 20}, {30, 30});
  outside.indices[4] = 9;
  NavMeshBuildSource unknownArea = Quad({20, 20}, {30, 30}, 0.0f, 16);
  NavMeshBuildSource notFinite = Quad({20, 20}, {30, 30});
  notFinite.vertices[2].y = std::numeric_limits<float>::infinity();
  NavMeshBuildSource ragged = Quad({20, 20}, {30, 30});
  ragged.indices.pop_back();
  // The intact floor sits at index 2 among the broken sources. The messages number sources by
  // their place in this list, which is why they go from 1 to 3.
  const NavMeshBuildSource sources[] = {outside, unknownArea, Floor(), notFinite, ragged};
  ASSERT_TRUE(NavMesh::Bake({}, sources));
  EXPECT_THAT(TakeErrors(), ElementsAre("Navigation mesh bake left out source 0: an index is outside its vertices",
                                        "Navigation mesh bake left out source 1: its area type is not 0 to 15",
                                        "Navigation mesh bake left out source 3: a vertex is not finite",
                                        "Navigation mesh bake left out source 4: its index count is not a multiple of 3"));
  EXPECT_TRUE(Walkable({0, 0, 0}));
  // All the broken quads cover this point, so it would be walkable if one of them had been baked.
  EXPECT_FALSE(Walkable({25, 0, 25}));
}

}  // namespace
}  // namespace engine::testing
