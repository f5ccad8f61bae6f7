/*
 * Checks the forms of HasLineOfSight, which look from one transform towards another and answer
 * true when the nearest collider hit belongs to the target. Moved or newly added colliders have to
 * be synced into the physics world before a query, so Sees syncs each time and tests that call the
 * helper directly do it themselves.
 */
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "foundation/kit/extension_methods.h"
#include "tests/foundation/foundation_test.h"

namespace foundation_testing {
namespace {

// A viewer at the origin looking down +z, a target 10 units ahead.
class LineOfSightTest : public FoundationTest {
 protected:
  // The target starts without a collider, so each test decides what there is to hit.
  LineOfSightTest() : viewer(engine::CreateObject("Viewer")), target(engine::CreateObject("Target")) {
    target.transform().SetPosition({0, 0, 10});
  }

  static engine::SceneObject& Box(const std::string& name, const engine::Vector3& position) {
    engine::SceneObject& object = engine::CreateObject(name);
    object.transform().SetPosition(position);
    object.AddComponent<engine::BoxCollider>();
    return object;
  }
  bool Sees() {
    engine::Physics::SyncTransforms();
    return ExtensionMethods::HasLineOfSight(viewer.transform(), target.transform());
  }

  engine::SceneObject& viewer;
  engine::SceneObject& target;
};

TEST_F(LineOfSightTest, OnlyTheTargetsOwnColliderAsNearestHitGivesSight) {
  EXPECT_FALSE(Sees()) << "a target without a collider is never hit";
  target.AddComponent<engine::BoxCollider>();
  EXPECT_TRUE(Sees());
  // Halfway to the target, the wall becomes the nearest hit.
  engine::SceneObject& wall = Box("Wall", {0, 0, 5});
  EXPECT_FALSE(Sees());
  wall.SetLayer(2);
  EXPECT_TRUE(Sees()) << "the ignore-raycast layer is not looked at";
}

TEST_F(LineOfSightTest, AColliderOnAChildOfARigidBodyCountsAsTheBodys) {
  target.AddComponent<engine::Rigidbody>().SetUseGravity(false);
  engine::SceneObject& part = engine::CreateObject("Part");
  // With false the part keeps its local position of zero and so lands on the target, 10 units
  // ahead.
  part.transform().SetParent(target.transform(), false);
  part.AddComponent<engine::BoxCollider>();
  EXPECT_TRUE(Sees());
  // The ray does strike the part's collider, but the hit is credited to the transform holding the
  // rigid body, so asking for the part itself fails.
  EXPECT_FALSE(ExtensionMethods::HasLineOfSight(viewer.transform(), part.transform())) << "the hit is the body's";
}

TEST_F(LineOfSightTest, TheMaskedFormHonoursLengthLayersAndMissingTransforms) {
  target.AddComponent<engine::BoxCollider>();
  engine::Physics::SyncTransforms();
  const engine::Ref<engine::Transform> from(viewer.transform());
  const engine::Ref<engine::Transform> to(target.transform());
  // Mask 1 admits layer 0, where the target is; 1 << 4 admits layer 4 alone. The gap is 10 units,
  // so a length of 20 reaches and 5 does not.
  EXPECT_TRUE(ExtensionMethods::HasLineOfSight(from, to, 1, 20.0f));
  EXPECT_FALSE(ExtensionMethods::HasLineOfSight(from, to, 1, 5.0f)) << "shorter than the gap";
  EXPECT_FALSE(ExtensionMethods::HasLineOfSight(from, to, 1 << 4, 20.0f)) << "the target's layer is not in the mask";
  EXPECT_FALSE(ExtensionMethods::HasLineOfSight(from, {}, 1, 20.0f));

  // Both references were valid when taken. Once the target is destroyed, its reference has to
  // count as missing, like the empty one above.
  engine::Destroy(target);
  runtime.Step();
  EXPECT_FALSE(ExtensionMethods::HasLineOfSight(from, to, 1, 20.0f));
}

TEST_F(LineOfSightTest, TheOffsetFormAimsBesideTheTargetButStillNeedsToHitIt) {
  target.AddComponent<engine::BoxCollider>();
  Box("Post", {3, 0, 10});
  engine::Physics::SyncTransforms();
  // An offset of 0.2 still meets the target's box. With 3 the ray runs to the post, and hitting
  // another object gives no sight.
  EXPECT_TRUE(ExtensionMethods::HasLineOfSight(viewer.transform(), target.transform(), {0.2f, 0, 0}));
  EXPECT_FALSE(ExtensionMethods::HasLineOfSight(viewer.transform(), target.transform(), {3, 0, 0}));
}

}  // namespace
}  // namespace foundation_testing
