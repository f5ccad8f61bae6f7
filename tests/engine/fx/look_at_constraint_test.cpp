/*
 * A constraint turns its object towards the weighted mean position of its sources, after
 * LateUpdate has run in the same step. A helper component moves a source during LateUpdate, which
 * makes the order visible in the final direction. The other cases show which sources count and
 * that the rotation is left alone when none do or the constraint is off.
 */
#include "engine/fx/look_at_constraint.h"

#include <gtest/gtest.h>

#include "engine/core/instantiate.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector_math.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

// Moves its object to `to` in LateUpdate.
class LateMover final : public Behaviour {
  ENGINE_COMPONENT(LateMover)

 public:
  explicit LateMover(Vector3 to) : to_(to) {}

  void LateUpdate() override { transform().SetPosition(to_); }

 private:
  Vector3 to_;
};

// The direction may have any length but zero, since only its normalized form is compared with the
// forward vector.
bool Facing(const Transform& object, const Vector3& direction) {
  return glm::length(object.forward() - Normalized(direction)) < 1e-5f;
}

using LookAtConstraintTest = test_support::EngineTest;

TEST_F(LookAtConstraintTest, TurnsItsObjectAfterLateUpdateTowardsWhereTheSourceEnded) {
  SceneObject& label = CreateObject("Label");
  SceneObject& eye = CreateObject("Eye");
  eye.transform().SetPosition({0, 0, 5});
  eye.AddComponent<LateMover>(Vector3{5, 0, 0});
  auto& constraint = label.AddComponent<LookAtConstraint>();
  constraint.sources = {{eye.transform(), 1.0f}};
  runtime.Step();
  EXPECT_TRUE(Facing(label.transform(), {0, 0, 1})) << "not active yet";

  constraint.constraintActive = true;
  // The source is put back ahead of the label so that LateUpdate has to move it again. Aiming too
  // early would leave the label facing +z instead of +x.
  eye.transform().SetPosition({0, 0, 5});
  runtime.Step();
  EXPECT_TRUE(Facing(label.transform(), {1, 0, 0})) << "faces where LateUpdate left the source";
  EXPECT_NEAR(label.transform().up().y, 1.0f, 1e-5f);
}

TEST_F(LookAtConstraintTest, AimsAtTheWeightedMeanOfTheSourcesThatCount) {
  SceneObject& turret = CreateObject("Turret");
  auto source = [](const char* name, Vector3 at) -> Transform& {
    Transform& placed = CreateObject(name).transform();
    placed.SetPosition(at);
    return placed;
  };
  Transform& east = source("East", {4, 0, 0});
  Transform& north = source("North", {0, 0, 4});
  // Held by Ref because the object is destroyed below while the source list still names it.
  Ref<Transform> gone = source("Gone", {-100, 0, 0});
  Transform& weightless = source("Weightless", {0, 0, -100});
  Destroy(gone->sceneObject());
  runtime.Step();
  auto& constraint = turret.AddComponent<LookAtConstraint>();
  constraint.constraintActive = true;
  // Only east and north count: ({4, 0, 0} * 3 + {0, 0, 4} * 1) / 4 = {3, 0, 1}. The destroyed
  // source is skipped despite its weight, which must not enter the divisor either.
  constraint.sources = {{east, 3.0f}, {north, 1.0f}, {gone, 1.0f}, {weightless, 0.0f}};
  runtime.Step();
  EXPECT_TRUE(Facing(turret.transform(), {3, 0, 1}));

  // With no source that counts the rotation stays.
  constraint.sources = {{weightless, 0.0f}};
  runtime.Step();
  EXPECT_TRUE(Facing(turret.transform(), {3, 0, 1}));
  constraint.SetEnabled(false);
  // North alone would turn the turret to +z, so an unchanged direction shows that the disabled
  // constraint did not run.
  constraint.sources = {{north, 1.0f}};
  runtime.Step();
  EXPECT_TRUE(Facing(turret.transform(), {3, 0, 1})) << "disabled";
}

}  // namespace
}  // namespace engine
