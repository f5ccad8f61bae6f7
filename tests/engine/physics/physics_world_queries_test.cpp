/*
 * Checks rays, shape casts, overlaps and closest points on a PhysicsWorld. Colliders carry names,
 * so results can be compared as lists of strings. Ray hits are expected nearest first, while
 * overlaps are sorted by the tests where several colliders are found. No step is run here: adding,
 * moving, scaling, enabling or disabling a collider must show in the very next query. Many
 * expected distances follow from unit boxes, whose faces lie 0.5 from their centres. The last
 * tests turn to meshes and height fields.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "engine/physics/height_field.h"
#include "tests/engine/physics/world_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An infinite maximum distance makes a query without a limit.
constexpr float kFar = std::numeric_limits<float>::infinity();
const Vector3 kRight(1, 0, 0);
// The constructor takes w first, so this is the identity rotation.
const Quaternion kUpright(1, 0, 0, 0);

class QueryTest : public WorldTest {
 protected:
  // Keeps the order of the hits, so a test can check the sorting by distance along with the names.
  std::vector<std::string> Names(const std::vector<RaycastHit>& hits) const {
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits) {
      names.push_back(NameOf(hit.collider));
    }
    return names;
  }
  std::vector<std::string> Names(const std::vector<ColliderId>& ids) const {
    std::vector<std::string> names;
    for (ColliderId id : ids) {
      names.push_back(NameOf(id));
    }
    return names;
  }
};

TEST_F(QueryTest, RayReportsTheNearestHitWithPointNormalAndDistance) {
  Box("near", {3, 0, 0});
  Box("far", {6, 0, 0});
  RaycastHit hit;
  // The direction has length 2, yet the distance comes back in world units: the near face is at 3
  // - 0.5 = 2.5. The limit of 2.4 further down stops just short of it.
  ASSERT_TRUE(world.Raycast({0, 0, 0}, kRight * 2.0f, kFar, {}, &hit));
  EXPECT_EQ(NameOf(hit.collider), "near");
  EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
  EXPECT_NEAR(hit.point.x, 2.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
  EXPECT_FALSE(hit.body);
  EXPECT_FALSE(world.Raycast({0, 0, 0}, kRight, 2.4f, {}));
}

TEST_F(QueryTest, RayFromInsideAColliderDoesNotReportIt) {
  Box("around", {0, 0, 0}, Vector3(2.0f));
  Box("beyond", {4, 0, 0});
  RaycastHit hit;
  ASSERT_TRUE(world.Raycast({0.2f, 0, 0}, kRight, kFar, {}, &hit));
  EXPECT_EQ(NameOf(hit.collider), "beyond");
  Sphere("ball", {0, 5, 0}, 1.0f);
  // The ball is alone on this line. Starting at its centre leaves nothing to hit, because the way
  // out through its surface does not count.
  EXPECT_FALSE(world.Raycast({0, 5, 0}, {0, 1, 0}, kFar, {}));
  EXPECT_THAT(Names(world.RaycastAll({0, 0, 0}, kRight, kFar, {})), ElementsAre("beyond"));
}

TEST_F(QueryTest, ARayStartingJustOutsideAColliderStillMeetsIt) {
  Box("wall", {5, 0, 0}, {1, 4, 4});
  Sphere("ball", {0, 5, 0}, 1.0f);
  // A start this close could be mistaken for one inside the collider, which would skip it. The hit
  // must be found, while its point and distance may be off by about 0.01.
  for (float gap : {0.004f, 0.0005f, 0.02f}) {
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({4.5f - gap, 0.3f, 0}, kRight, 1.0f, {}, &hit)) << gap;
    EXPECT_EQ(NameOf(hit.collider), "wall");
    EXPECT_NEAR(hit.point.x, 4.5f, 0.011f) << gap;
    EXPECT_NEAR(hit.distance, gap, 0.011f) << gap;
    EXPECT_THAT(Names(world.RaycastAll({0, 4.0f - gap, 0}, {0, 1, 0}, 1.0f, {})), ElementsAre("ball")) << gap;
  }
}

TEST_F(QueryTest, AllHitsComeNearestFirstAndAShortBufferKeepsTheNearest) {
  // Added out of order, so that the sorted result cannot come from the order of creation.
  Box("c", {9, 0, 0});
  Box("a", {3, 0, 0});
  Box("b", {6, 0, 0});
  EXPECT_THAT(Names(world.RaycastAll({0, 0, 0}, kRight, kFar, {})), ElementsAre("a", "b", "c"));
  std::vector<RaycastHit> buffer(2);
  ASSERT_EQ(world.RaycastNonAlloc({0, 0, 0}, kRight, buffer, kFar, {}), 2);
  EXPECT_THAT(Names(buffer), ElementsAre("a", "b"));
}

TEST_F(QueryTest, ZeroOrInvalidDirectionsHitNothing) {
  Box("box", {0, 0, 0});
  // Zero and 1e-6 are too short to count as a direction, and NaN has no usable length. A valid ray
  // along x would meet the box, so the empty results are down to the direction alone.
  for (Vector3 direction : {Vector3(0.0f), Vector3(1e-6f, 0, 0), Vector3(NAN, 0, 0)}) {
    EXPECT_FALSE(world.Raycast({-3, 0, 0}, direction, kFar, {}));
    EXPECT_THAT(world.RaycastAll({-3, 0, 0}, direction, kFar, {}), IsEmpty());
  }
}

TEST_F(QueryTest, LayerMasksAndTriggerSettingsChooseWhatQueriesSee) {
  // The boxes stand at 3, 6 and 9, so the names in a case are listed in the order in which the ray
  // meets them.
  Box("solid on 5", {3, 0, 0}, Vector3(1.0f), 5);
  Box("ignore raycast", {6, 0, 0}, Vector3(1.0f), kIgnoreRaycastLayer);
  Box("trigger", {9, 0, 0}, Vector3(1.0f), 0, true);
  struct Case {
    QueryFilter filter;
    bool globalHitsTriggers;
    std::vector<std::string> seen;
  };
  // UseGlobal follows the world's switch, while Collide and Ignore override it whichever way it is
  // set.
  const QueryTriggerInteraction global = QueryTriggerInteraction::UseGlobal;
  // LayerBit(37) selects layer 5, because layer numbers wrap at 32 and 37 - 32 = 5.
  const Case cases[] = {
      {{kDefaultRaycastLayers, global}, true, {"solid on 5", "trigger"}},
      {{kAllLayers, global}, true, {"solid on 5", "ignore raycast", "trigger"}},
      {{kAllLayers, global}, false, {"solid on 5", "ignore raycast"}},
      {{kAllLayers, QueryTriggerInteraction::Collide}, false, {"solid on 5", "ignore raycast", "trigger"}},
      {{kAllLayers, QueryTriggerInteraction::Ignore}, true, {"solid on 5", "ignore raycast"}},
      {{1 << 5, global}, true, {"solid on 5"}},
      {{static_cast<std::int32_t>(LayerBit(37)), global}, true, {"solid on 5"}},
      {{~(1 << 5), global}, true, {"ignore raycast", "trigger"}},
  };
  for (const Case& c : cases) {
    world.SetQueriesHitTriggers(c.globalHitsTriggers);
    EXPECT_EQ(Names(world.RaycastAll({0, 0, 0}, kRight, kFar, c.filter)), c.seen);
    // Half extents of 4 around x = 6 reach from 2 to 10 and cover all three boxes, so the overlap
    // must agree with the ray on what the filter lets through.
    std::vector<std::string> overlapped = Names(world.OverlapBox({6, 0, 0}, {4, 1, 1}, kUpright, c.filter));
    std::sort(overlapped.begin(), overlapped.end());
    std::vector<std::string> expected = c.seen;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(overlapped, expected);
  }
}

TEST_F(QueryTest, DisabledCollidersAreNotFound) {
  const ColliderId box = Box("box", {3, 0, 0});
  // A disabled collider stays in the world under the same id, so enabling it later brings it back
  // in place.
  world.SetColliderEnabled(box, false);
  EXPECT_FALSE(world.Raycast({0, 0, 0}, kRight, kFar, {}));
  EXPECT_FALSE(world.CheckSphere({3, 0, 0}, 0.1f, {}));
  world.SetColliderEnabled(box, true);
  EXPECT_TRUE(world.Raycast({0, 0, 0}, kRight, kFar, {}));
}

TEST_F(QueryTest, TheHitOfAColliderOnABodyNamesTheBody) {
  const ColliderId box = Box("box", {3, 0, 0});
  const BodyId body = Body({3, 0, 0}, box, true);
  RaycastHit hit;
  ASSERT_TRUE(world.Raycast({0, 0, 0}, kRight, kFar, {}, &hit));
  EXPECT_EQ(hit.collider, box);
  EXPECT_EQ(hit.body, body);
}

TEST_F(QueryTest, CastsStopWhereTheirShapeFirstTouches) {
  Box("wall", {5, 0, 0});  // its face is at x = 4.5
  RaycastHit hit;
  // The distance is how far the shape's centre travels until it touches: 4.5 - 0.5 = 4 for the
  // sphere, 4.5 - 1 = 3.5 for the box, whose size is given as half extents, and 4.5 - 0.25 = 4.25
  // for the capsule. The hit point lies on the wall.
  ASSERT_TRUE(world.SphereCast({0, 0, 0}, 0.5f, kRight, kFar, {}, &hit));
  EXPECT_NEAR(hit.distance, 4.0f, 0.02f);
  EXPECT_NEAR(hit.point.x, 4.5f, 0.02f);
  ASSERT_TRUE(world.BoxCast({0, 0, 0}, {1, 0.2f, 0.2f}, kRight, kUpright, kFar, {}, &hit));
  EXPECT_NEAR(hit.distance, 3.5f, 0.02f);
  ASSERT_TRUE(world.CapsuleCast({0, -0.3f, 0}, {0, 0.3f, 0}, 0.25f, kRight, kFar, {}, &hit));
  EXPECT_NEAR(hit.distance, 4.25f, 0.02f);
  // At y = 3 the sphere reaches down to 2.5, well above the wall's top at 0.5.
  EXPECT_FALSE(world.SphereCast({0, 3, 0}, 0.5f, kRight, kFar, {}));
  std::vector<RaycastHit> buffer(4);
  // The sphere would need 4 to touch, so a limit of 3 finds nothing. The capsule cast after it
  // fills one of the four slots and returns that count, not the buffer's size.
  EXPECT_EQ(world.SphereCastNonAlloc({0, 0, 0}, 0.5f, kRight, buffer, 3.0f, {}), 0);
  EXPECT_EQ(world.CapsuleCastNonAlloc({0, -0.3f, 0}, {0, 0.3f, 0}, 0.25f, kRight, buffer, kFar, {}), 1);
}

TEST_F(QueryTest, ABoxCastWithZeroHalfExtentsActsAsARay) {
  Box("wall", {5, 0, 0});
  RaycastHit box;
  RaycastHit ray;
  ASSERT_TRUE(world.BoxCast({0, 0, 0}, Vector3(0.0f), kRight, kUpright, kFar, {}, &box));
  ASSERT_TRUE(world.Raycast({0, 0, 0}, kRight, kFar, {}, &ray));
  // Compared without a tolerance: a box with no size must give the ray's own result, not one close
  // to it.
  EXPECT_EQ(box.distance, ray.distance);
  // A start at 0.6 passes just over the wall's top at 0.5.
  EXPECT_FALSE(world.BoxCast({0, 0.6f, 0}, Vector3(0.0f), kRight, kUpright, kFar, {}));
}

TEST_F(QueryTest, OverlapsListEachTouchedColliderOnce) {
  Box("a", {0, 0, 0});
  Sphere("b", {1.6f, 0, 0}, 0.5f);
  Box("far", {5, 0, 0});
  const ColliderId compoundPart = Box("part", {0, 3, 0});
  Body({0, 3, 0}, compoundPart);
  // The sphere covers x from 0.4 to 1.2, which reaches the box ending at 0.5 and the ball
  // beginning at 1.1.
  std::vector<std::string> found = Names(world.OverlapSphere({0.8f, 0, 0}, 0.4f, {}));
  std::sort(found.begin(), found.end());
  EXPECT_THAT(found, ElementsAre("a", "b"));
  EXPECT_THAT(Names(world.OverlapSphere({0, 3, 0}, 0.1f, {})), ElementsAre("part"));
  EXPECT_THAT(Names(world.OverlapCapsule({5, -3, 0}, {5, 3, 0}, 0.1f, {})), ElementsAre("far"));
  std::vector<ColliderId> one(1);
  // Two colliders are in reach of a buffer with one slot. Which of them fills it is left open.
  EXPECT_EQ(world.OverlapSphereNonAlloc({0.8f, 0, 0}, 0.4f, one, {}), 1);
  EXPECT_TRUE(world.CheckSphere({0, 0, 0}, 0.1f, {}));  // wholly inside counts
  // This sphere covers 2.5 to 3.5, in the gap between the ball's end at 2.1 and the far box's
  // start at 4.5. The capsule after it reaches 4.7 and so touches the far box.
  EXPECT_FALSE(world.CheckSphere({3, 0, 0}, 0.5f, {}));
  EXPECT_TRUE(world.CheckCapsule({3, 0, 0}, {4.6f, 0, 0}, 0.1f, {}));
}

TEST_F(QueryTest, BoundsAndClosestPointFollowTheShape) {
  const ColliderId box = Box("box", {1, 0, 0}, {2, 2, 2});
  const ColliderId ball = Sphere("ball", {0, 5, 0}, 1.0f);
  world.SetColliderPose(box, {{1, 0, 0}, glm::angleAxis(glm::radians(45.0f), Vector3(0, 1, 0))}, Vector3(1.0f));
  const Bounds bounds = world.ColliderBounds(box);
  // Turned 45 degrees about y, the box reaches half its diagonal along x: 1 + 1.414 = 2.414. Its
  // height is unchanged.
  EXPECT_NEAR(bounds.Max().x, 1.0f + std::sqrt(2.0f), 1e-3f);
  EXPECT_NEAR(bounds.Max().y, 1.0f, 1e-3f);
  const Vector3 onBall = world.ClosestPoint(ball, {0, 9, 0});
  EXPECT_NEAR(onBall.y, 6.0f, 1e-4f);
  // A point inside the shape is its own closest point and is not moved out to the surface.
  EXPECT_EQ(world.ClosestPoint(ball, {0, 5.5f, 0}), Vector3(0, 5.5f, 0));
}

TEST_F(QueryTest, ScaleGrowsTheShape) {
  const ColliderId box = Box("box", {0, 0, 0});
  // Scaled by 4 along x, the unit box has its face at -2, so the ray from -5 travels 3.
  world.SetColliderPose(box, {}, {4, 1, 1});
  RaycastHit hit;
  ASSERT_TRUE(world.Raycast({-5, 0, 0}, kRight, kFar, {}, &hit));
  EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
}

TEST_F(QueryTest, MeshCollidersAreHitFromTheFrontOnly) {
  auto quad = std::make_shared<TriangleMesh>();
  quad->vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
  // The order of the corners sets the front: for 0, 2, 1 the cross product of the edges points
  // along +y. A ray from above hits, and one from below passes through.
  quad->indices = {0, 2, 1, 0, 3, 2};  // facing up
  ColliderDesc desc;
  desc.shape = MeshShape{quad};
  desc.owner = const_cast<char*>("quad");
  world.AddCollider(desc);
  RaycastHit hit;
  // With x equal to z the ray falls on the diagonal that both triangles share, which must not
  // leave a gap.
  ASSERT_TRUE(world.Raycast({0.3f, 2, 0.3f}, {0, -1, 0}, kFar, {}, &hit));
  EXPECT_NEAR(hit.distance, 2.0f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
  EXPECT_FALSE(world.Raycast({0.3f, -2, 0.3f}, {0, 1, 0}, kFar, {}));
}

TEST_F(QueryTest, BrokenMeshesCollideWithNothing) {
  auto broken = std::make_shared<TriangleMesh>();
  broken->vertices = {{0, 0, 0}};
  // Indices 5 and 1 point past the single vertex. The collider can still be added, but it offers
  // no surface to hit.
  broken->indices = {0, 5, 1};
  ColliderDesc desc;
  desc.shape = MeshShape{broken};
  world.AddCollider(desc);
  EXPECT_FALSE(world.Raycast({0, 1, 0}, {0, -1, 0}, kFar, {}));
}

TEST_F(QueryTest, TerrainHeightMatchesWhatARayFinds) {
  // 3 x 3 samples over 10 x 10 metres, a ridge in the middle column.
  auto field = std::make_shared<HeightField>(3, 3, std::vector<float>{0, 2, 0, 1, 3, 1, 0, 1, 4}, Vector2(10, 10));
  ColliderDesc desc;
  desc.shape = HeightFieldShape{field};
  // The pose places the field's corner, not its middle, so a ray at 100 + p.x and 100 + p.y meets
  // the field at p, and the 5 has to come off the height of the hit.
  desc.pose.position = {100, 5, 100};
  world.AddCollider(desc);
  // The first two points are samples, with heights 0 and 3. The others lie between samples, where
  // the ray and SampleHeight agree only if they interpolate alike.
  const Vector2 points[] = {{0, 0}, {5, 5}, {2, 1}, {1, 3}, {7.5f, 8}, {9, 6}, {9.99f, 9.99f}, {3.3f, 7.7f}};
  for (Vector2 p : points) {
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({100 + p.x, 50, 100 + p.y}, {0, -1, 0}, kFar, {}, &hit)) << p.x << "," << p.y;
    EXPECT_NEAR(hit.point.y - 5.0f, field->SampleHeight(p.x, p.y), 2e-3f) << p.x << "," << p.y;
  }
  // Outside the field a position is clamped to the edge: -5 becomes 0 and 20 becomes 10.
  EXPECT_EQ(field->SampleHeight(-5, 20), field->SampleHeight(0, 10));
}

TEST(HeightField, RejectsGridsThatCannotMakeASurface) {
  // Each grid has one fault: a side with a single sample and so no cell, three heights where 2 x 2
  // needs four, a side of zero length, and a NaN among the heights.
  EXPECT_THROW(HeightField(1, 3, {0, 0, 0}, {1, 1}), std::invalid_argument);
  EXPECT_THROW(HeightField(2, 2, {0, 0, 0}, {1, 1}), std::invalid_argument);
  EXPECT_THROW(HeightField(2, 2, {0, 0, 0, 0}, {0, 1}), std::invalid_argument);
  EXPECT_THROW(HeightField(2, 2, {0, NAN, 0, 0}, {1, 1}), std::invalid_argument);
}

}  // namespace
}  // namespace engine::testing
