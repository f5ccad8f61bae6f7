/*
 * Tests how a look-at component eases its weight in and out and turns its gaze point towards a
 * target. CreateLooker builds the object, and the tests then count frames of 0.05 s to know
 * exactly how far weight and angle should have moved.
 */
#include <gtest/gtest.h>

#include "action/actors/quarn_actor_look_at.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/instantiate.h"
#include "engine/core/runtime.h"
#include "tests/support/engine_test.h"

namespace {

using KORVEX::Actors::QuarnActorLookAt;

class LookAtTest : public test_support::EngineTest {
 protected:
  QuarnActorLookAt& CreateLooker(bool withHead) {
    runtime.SetFrameStep(0.05);
    engine::SceneObject& object = engine::CreateObject("Guard");
    // Kept inactive until the controller and the head are set, so that the component does not
    // start half built.
    object.SetActive(false);
    engine::SceneObject& head = engine::CreateObject("Head", object.transform());
    head.transform().SetLocalPosition({0, 1.7f, 0});
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimatorState idle;
    idle.name = "Idle";
    engine::AnimatorControllerLayer layer{"Base Layer", 1.0f, {idle}, "", {}};
    layer.ikPass = true;
    controller->layers.push_back(layer);
    object.AddComponent<engine::Animator>().SetController(controller);
    auto& looker = object.AddComponent<QuarnActorLookAt>();
    if (withHead) looker.head = &head.transform();
    object.SetActive(true);
    return looker;
  }
};

TEST_F(LookAtTest, TheWeightEasesInWhileLookingAndOutAfter) {
  auto& looker = CreateLooker(true);
  runtime.Step();
  EXPECT_NEAR(looker.lookAtPosition.z, 1.0f, 1e-5f) << "a unit ahead of the head";
  // One frame of 0.05 s is a quarter of 0.2 s. Five more frames would give 1.5, but the weight
  // stops at 1; on the way out it falls at the same rate and stops at 0.
  EXPECT_NEAR(looker.lookAtWeight, 0.25f, 1e-5f) << "a quarter of the heat time";
  runtime.StepFrames(5);
  EXPECT_EQ(looker.lookAtWeight, 1.0f);
  looker.looking = false;
  runtime.StepFrames(2);
  EXPECT_NEAR(looker.lookAtWeight, 0.5f, 1e-5f);
  runtime.StepFrames(3);
  EXPECT_EQ(looker.lookAtWeight, 0.0f);
}

TEST_F(LookAtTest, ThePointTurnsTowardTheTargetAtMostAFullTurnPerSecond) {
  auto& looker = CreateLooker(true);
  runtime.Step();
  looker.lookAtTargetPosition = {1.0f, 0.0f, 0.0f};  // a quarter turn to the right
  runtime.Step();
  const engine::Vector3 head = looker.head->position();
  const engine::Vector3 towards = looker.lookAtPosition - head;
  EXPECT_NEAR(towards.y, 0.0f, 1e-5f) << "the target takes the head's height";
  // One frame allows 0.05 x 6.28 = 0.314 radians, about 18 degrees of the 90 asked for, so the
  // point is still on its way.
  EXPECT_NEAR(std::atan2(towards.x, towards.z), 0.05f * 6.28f, 1e-4f);
}

TEST_F(LookAtTest, WithoutAHeadItTurnsItselfOff) {
  auto& looker = CreateLooker(false);
  runtime.Step();
  EXPECT_FALSE(looker.enabled());
}

}  // namespace
