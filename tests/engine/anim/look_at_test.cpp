/*
 * Turns a small human rig's head, spine and eye toward a point and checks the compass heading each
 * bone ends with. The fixture builds the bones, an avatar that names them and a controller with
 * two layers, of which just the second has its inverse-kinematics pass switched on. A test stores
 * a goal in the driver component, then steps the runtime; during the step the animator calls the
 * driver back, and the driver hands the goal over from inside that callback. The goal stays in
 * place between steps, so the same request is repeated each frame until a test changes it.
 */
#include "engine/anim/look_at.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/math/rotation.h"
#include "engine/math/scalar_math.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

// Asks for a look-at in every inverse-kinematics pass, as a head look-at script does.
class LookAtDriver final : public Behaviour {
  ENGINE_COMPONENT(LookAtDriver)

 public:
  LookAtDriver() = default;

  Ref<Animator> animator;
  LookAtGoal goal;
  std::vector<int> passes;

  // The weights and the point have to be given from in here, because the animator ignores both
  // calls at other times. The layer index is recorded first, so a test can tell which layers ran
  // the pass and how often.
  void OnAnimatorIK(int layer) override {
    passes.push_back(layer);
    animator->SetLookAtWeight(goal.weight, goal.bodyWeight, goal.headWeight, goal.eyesWeight, goal.clampWeight);
    animator->SetLookAtPosition(goal.position);
  }
};

// The compass heading of a bone's forward in degrees: 0 along +z, 90 along +x.
float Heading(const Transform& bone) {
  // Taking x before z makes the angle grow toward +x, and the result lies between -180 and 180, so
  // a turn to the left reads as negative: -60 rather than 300.
  Vector3 forward = bone.forward();
  return std::atan2(forward.x, forward.z) * kRadiansToDegrees;
}

class LookAtTest : public test_support::EngineTest {
 protected:
  // Every bone offset runs along y, so the head sits straight above the spine and a turn about y
  // leaves its position where it was. That keeps the points from AtHeading valid while the upper
  // body turns.
  LookAtTest() : rig(CreateObject("Guard")) {
    Transform& hips = Bone(rig.transform(), "Hips", {0.0f, 1.0f, 0.0f});
    spine = &Bone(hips, "Spine", {0.0f, 0.2f, 0.0f});
    Transform& neck = Bone(Bone(*spine, "Chest", {0.0f, 0.3f, 0.0f}), "Neck", {0.0f, 0.2f, 0.0f});
    head = &Bone(neck, "Head", {0.0f, 0.1f, 0.0f});
    eye = &Bone(*head, "LeftEye", {0.0f, 0.1f, 0.0f});
    auto avatar = std::make_shared<Avatar>();
    avatar->isHuman = true;
    // The bones are matched to these strings, so they must equal the object names given above.
    avatar->boneNames = {{HumanBodyBones::Hips, "Hips"},   {HumanBodyBones::Spine, "Spine"},
                         {HumanBodyBones::Chest, "Chest"}, {HumanBodyBones::Neck, "Neck"},
                         {HumanBodyBones::Head, "Head"},   {HumanBodyBones::LeftEye, "LeftEye"}};
    auto controller = std::make_shared<AnimatorController>();
    AnimatorState idle;
    idle.name = "Idle";
    controller->layers.push_back(AnimatorControllerLayer{"Base Layer", 1.0f, {idle}, "", {}});
    AnimatorControllerLayer upper{"Upper", 1.0f, {idle}, "", {}};
    // The base layer leaves this unset, which is why the passes hold index 1 and no 0.
    upper.ikPass = true;
    controller->layers.push_back(upper);
    animator = &rig.AddComponent<Animator>();
    animator->avatar = avatar;
    animator->SetController(controller);
    driver = &rig.AddComponent<LookAtDriver>();
    driver->animator = Ref<Animator>(*animator);
  }

  static Transform& Bone(Transform& parent, const char* name, Vector3 localPosition) {
    SceneObject& bone = CreateObject(name, parent);
    bone.transform().SetLocalPosition(localPosition);
    return bone.transform();
  }

  // A point level with the head, `degrees` round from the rig's forward.
  Vector3 AtHeading(float degrees) const {
    // Sine goes to x and cosine to z to agree with Heading: 90 degrees gives an offset of (5, 0,
    // 0) from the head, which Heading would read as 90 again.
    float radians = degrees * kDegreesToRadians;
    return head->position() + Vector3{std::sin(radians), 0.0f, std::cos(radians)} * 5.0f;
  }

  SceneObject& rig;
  Transform* spine;
  Transform* head;
  Transform* eye;
  Animator* animator;
  LookAtDriver* driver;
};

TEST_F(LookAtTest, TurnsTheHeadAndUpperBodyByTheirWeightsWithinTheClamp) {
  struct Case {
    const char* label;
    float weight, body, headWeight, eyes, clamp, target;
    // Headings are measured in the world, so each includes the turn of the bones above it. With a
    // target of 60, body 0.2, head 0.5 and eyes 0.7 give 12, 30 and 42; the head itself adds just
    // 18 to what the spine carries. The clamp cuts the reach from 180 degrees down to 0, so 0.5
    // allows 90 and a target at 150 stops there.
    float spineHeading, headHeading, eyeHeading;
  };
  const Case cases[] = {
      {"weight 0", 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 90.0f, 0.0f, 0.0f, 0.0f},
      {"weight 0.5", 0.5f, 0.0f, 1.0f, 0.0f, 0.0f, 90.0f, 0.0f, 45.0f, 45.0f},
      {"weight 1", 1.0f, 0.0f, 1.0f, 0.0f, 0.0f, 90.0f, 0.0f, 90.0f, 90.0f},
      {"to the left", 1.0f, 0.0f, 1.0f, 0.0f, 0.0f, -60.0f, 0.0f, -60.0f, -60.0f},
      {"half clamped, within reach", 1.0f, 0.0f, 1.0f, 0.0f, 0.5f, 80.0f, 0.0f, 80.0f, 80.0f},
      {"half clamped, beyond reach", 1.0f, 0.0f, 1.0f, 0.0f, 0.5f, 150.0f, 0.0f, 90.0f, 90.0f},
      {"fully clamped", 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 90.0f, 0.0f, 0.0f, 0.0f},
      {"body, head and eyes", 1.0f, 0.2f, 0.5f, 0.7f, 0.5f, 60.0f, 12.0f, 30.0f, 42.0f},
      {"the body carries a lighter head", 1.0f, 0.5f, 0.2f, 0.0f, 0.0f, 60.0f, 30.0f, 30.0f, 30.0f},
      {"weights above 1 read 1", 2.0f, 0.0f, 3.0f, 0.0f, -1.0f, 90.0f, 0.0f, 90.0f, 90.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The braces follow the field order of the goal, with the clamp fifth and the point last. All
    // cases share one rig, so each starts from the pose the case before it left.
    driver->goal = {c.weight, c.body, c.headWeight, c.eyes, c.clamp, AtHeading(c.target)};
    // The same turn on a fresh pose every step: it reads the same after many.
    for (int frames : {1, 100}) {
      runtime.StepFrames(frames);
      EXPECT_NEAR(Heading(*spine), c.spineHeading, 0.01f);
      EXPECT_NEAR(Heading(*head), c.headHeading, 0.01f);
      EXPECT_NEAR(Heading(*eye), c.eyeHeading, 0.01f);
    }
  }
}

TEST_F(LookAtTest, OnlyLayersMarkedForItGetThePassAndOnlyThePassIsHeard) {
  runtime.StepFrames(2);
  EXPECT_EQ(driver->passes, (std::vector<int>{1, 1}));

  // These two calls come from outside the callback, so both are dropped with a warning. Had the
  // point counted, the head would read 90 below.
  animator->SetLookAtWeight(1.0f);
  animator->SetLookAtPosition(AtHeading(90.0f));
  // The driver passes this on with full weight, so the refused point is the one thing that keeps
  // the head still.
  driver->goal = {1.0f, 0.0f, 1.0f, 0.0f, 0.0f, Vector3{kInfinity, 0.0f, 0.0f}};
  runtime.Step();
  EXPECT_NEAR(Heading(*head), 0.0f, 0.01f);  // the point given outside the pass never counted
  EXPECT_EQ(log.Texts(LogLevel::Warning),
            (std::vector<std::string>{
                "Guard (Animator): SetLookAtWeight is only heard inside OnAnimatorIK",
                "Guard (Animator): SetLookAtPosition is only heard inside OnAnimatorIK",
                "Guard (Animator): SetLookAtPosition of (Infinity, 0.00, 0.00), which is not a point"}));
}

TEST_F(LookAtTest, AGenericAvatarDoesNotTurn) {
  // Copying the avatar keeps its bone names, which leaves the human flag as the sole difference
  // from the rig that does turn.
  auto generic = std::make_shared<Avatar>(*animator->avatar);
  generic->isHuman = false;
  animator->avatar = generic;
  driver->goal = {1.0f, 0.5f, 1.0f, 0.0f, 0.0f, AtHeading(90.0f)};
  runtime.Step();
  // The callback still arrives for a generic avatar; it is the turn that is left out.
  EXPECT_EQ(driver->passes, std::vector<int>{1});
  EXPECT_NEAR(Heading(*spine), 0.0f, 0.01f);
  EXPECT_NEAR(Heading(*head), 0.0f, 0.01f);
}

}  // namespace
}  // namespace engine
