/*
 * Checks the inverse-kinematics goals that scripts set for hands and feet during OnAnimatorIK.
 * Build makes a rig with an Animator and a LimbDriver; a test puts its calls into the driver's
 * pass, steps the runtime, and reads what the animator recorded through Recorded. Goals are heard
 * only while the pass runs, so calls belong inside the function given to the driver, which has to
 * be set before the step. The bone numbering is pinned separately at the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/math/rotation.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

// Runs `pass` in each inverse-kinematics pass, as hand and foot placement scripts do.
class LimbDriver final : public Behaviour {
  ENGINE_COMPONENT(LimbDriver)

 public:
  LimbDriver() = default;

  std::function<void(Animator&)> pass;

  void OnAnimatorIK(int /*layer*/) override {
    // An empty pass is skipped, so a rig can be stepped before a test has given it one. The
    // Animator has to sit on the same object.
    if (pass) pass(*GetComponent<Animator>());
  }
};

// A humanoid with both hands and feet whose left foot rests turned 30 degrees, and an
// inverse-kinematics pass on its second layer; played by its controller or by a graph.
class LimbGoalsTest : public test_support::EngineTest {
 protected:
  // Call once per runtime, before using the members below, which are null until then. The
  // controller is set in both modes; byGraph additionally wraps it in a graph, so that the same
  // goals can be expected either way.
  void Build(bool byGraph) {
    rig = &CreateObject("Climber");
    auto avatar = std::make_shared<Avatar>();
    avatar->isHuman = true;
    const std::vector<std::pair<HumanBodyBones, const char*>> limbs{{HumanBodyBones::LeftFoot, "Foot.L"},
                                                                    {HumanBodyBones::RightFoot, "Foot.R"},
                                                                    {HumanBodyBones::LeftHand, "Hand.L"},
                                                                    {HumanBodyBones::RightHand, "Hand.R"}};
    float x = 0.0f;
    for (const auto& [bone, name] : limbs) {
      SceneObject& limb = CreateObject(name, rig->transform());
      // Each limb stands 0.25 further along x, from 0.25 for the left foot to 1.0 for the right
      // hand, so a goal mixed up with another limb's shows in its position.
      limb.transform().SetLocalPosition({x += 0.25f, 1.0f, 0.0f});
      avatar->boneNames[bone] = name;
    }
    leftFoot = rig->transform().Find("Foot.L").get();
    // Turned before the first step, so that the 30 degrees become part of the rest pose.
    leftFoot->SetLocalRotation(FromEuler(0.0f, 30.0f, 0.0f));

    auto controller = std::make_shared<AnimatorController>();
    AnimatorState idle;
    idle.name = "Idle";
    controller->layers.push_back(AnimatorControllerLayer{"Base Layer", 1.0f, {idle}, "", {}});
    AnimatorControllerLayer limbLayer{"Limbs", 1.0f, {idle}, "", {}};
    // Only this layer asks for the pass, so a step records one pass, with layer index 1.
    limbLayer.ikPass = true;
    controller->layers.push_back(limbLayer);
    animator = &rig->AddComponent<Animator>();
    animator->avatar = avatar;
    animator->SetController(controller);
    driver = &rig->AddComponent<LimbDriver>();
    if (!byGraph) return;
    auto graph = std::make_shared<AnimationGraph>("Limbs");
    graph->SetOutput(graph->AddController(controller));
    graph->Play();
    animator->SetGraph(graph);
  }

  const LimbGoal& Recorded(AvatarIKGoal goal) const {
    // Reads the first recorded pass and indexes it by the goal's enum value. There has to be one,
    // so step the runtime first.
    return animator->ikPasses().front().limbs[static_cast<std::size_t>(goal)];
  }

  SceneObject* rig = nullptr;
  Transform* leftFoot = nullptr;
  Animator* animator = nullptr;
  LimbDriver* driver = nullptr;
};

TEST_F(LimbGoalsTest, GoalsSetDuringThePassAreRecordedAndReadBack) {
  for (bool byGraph : {false, true}) {
    SCOPED_TRACE(byGraph ? "by a graph" : "by its controller");
    // The restart makes each round independent, and Build then replaces the pointers to the old
    // rig. It also retires the previous driver, whose function refers to variables of a round that
    // has ended.
    RestartRuntime();
    Build(byGraph);
    Quaternion animatedFoot;
    Vector3 readBack;
    driver->pass = [&](Animator& animator) {
      animatedFoot = animator.GetIKRotation(AvatarIKGoal::LeftFoot);
      animator.SetIKRotation(AvatarIKGoal::LeftFoot, FromEuler(0.0f, 10.0f, 0.0f) * animatedFoot);
      animator.SetIKRotationWeight(AvatarIKGoal::LeftFoot, 0.25f);
      animator.SetIKPosition(AvatarIKGoal::LeftHand, {1.0f, 2.0f, 3.0f});
      animator.SetIKPositionWeight(AvatarIKGoal::LeftHand, 0.5f);
      animator.SetIKPosition(AvatarIKGoal::RightFoot, {0.0f, 0.0f, 1.0f});
      // Finite weights outside 0 to 1 are clamped: 2 is recorded as 1, and -1 as 0.
      animator.SetIKPositionWeight(AvatarIKGoal::RightFoot, 2.0f);
      animator.SetIKRotationWeight(AvatarIKGoal::RightFoot, -1.0f);
      readBack = animator.GetIKPosition(AvatarIKGoal::LeftHand);
    };
    // Turned after the rest pose was taken: the pass sees the posed foot.
    runtime.Step();
    // The animator has to pose the foot before the pass runs. The pass then reads 30 degrees again
    // and sets 10 + 30 = 40; had it read this reset foot, the result would be 10. Staying at 40
    // also shows that the goal of the first step is not built upon.
    leftFoot->SetLocalRotation(Identity());
    runtime.Step();

    ASSERT_EQ(animator->ikPasses().size(), 1u);
    EXPECT_EQ(animator->ikPasses().front().layer, 1);
    EXPECT_LT(Angle(animatedFoot, FromEuler(0.0f, 30.0f, 0.0f)), 0.01f);
    EXPECT_LT(Angle(Recorded(AvatarIKGoal::LeftFoot).rotation, FromEuler(0.0f, 40.0f, 0.0f)), 0.01f);
    EXPECT_EQ(Recorded(AvatarIKGoal::LeftFoot).rotationWeight, 0.25f);
    EXPECT_EQ(Recorded(AvatarIKGoal::LeftFoot).positionWeight, 0.0f);
    EXPECT_EQ(readBack, (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(Recorded(AvatarIKGoal::LeftHand).position, (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(Recorded(AvatarIKGoal::LeftHand).positionWeight, 0.5f);
    EXPECT_EQ(Recorded(AvatarIKGoal::RightFoot).positionWeight, 1.0f);
    EXPECT_EQ(Recorded(AvatarIKGoal::RightFoot).rotationWeight, 0.0f);
    // Left alone, a goal stays where its bone is animated, at weight 0.
    const LimbGoal& rightHand = Recorded(AvatarIKGoal::RightHand);
    EXPECT_EQ(rightHand.position, rig->transform().Find("Hand.R")->position());
    EXPECT_EQ(rightHand.positionWeight, 0.0f);
    EXPECT_EQ(rightHand.rotationWeight, 0.0f);
  }
}

TEST_F(LimbGoalsTest, CallsOutsideThePassAndValuesThatAreNotGoalsAreWarnedAndIgnored) {
  Build(false);
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // Nothing is kept for later: although the pass does run afterwards, the left hand's weight is
  // still 0 there. The getter answers 0 outside the pass, with a warning of its own.
  animator->SetIKPosition(AvatarIKGoal::LeftHand, {1.0f, 1.0f, 1.0f});
  animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 1.0f);
  EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f);
  driver->pass = [&](Animator& animator) {
    // Each value here is refused rather than corrected. An infinite weight is not clamped to 1 as
    // a finite 2 would be, and a quaternion of zeros stands for no rotation. The right hand
    // therefore keeps its animated position and rotation, at weight 0.
    animator.SetIKPosition(AvatarIKGoal::RightHand, {kInfinity, 0.0f, 0.0f});
    animator.SetIKRotation(AvatarIKGoal::RightHand, Quaternion(0.0f, 0.0f, 0.0f, 0.0f));
    animator.SetIKRotationWeight(AvatarIKGoal::RightHand, std::numeric_limits<float>::quiet_NaN());
    animator.SetIKPositionWeight(AvatarIKGoal::RightHand, kInfinity);
  };
  runtime.Step();
  EXPECT_EQ(log.Texts(LogLevel::Warning),
            (std::vector<std::string>{
                "Climber (Animator): SetIKPosition is only heard inside OnAnimatorIK",
                "Climber (Animator): SetIKPositionWeight is only heard inside OnAnimatorIK",
                "Climber (Animator): GetIKPositionWeight is only heard inside OnAnimatorIK",
                "Climber (Animator): SetIKPosition of (Infinity, 0.00, 0.00), which is not a point",
                "Climber (Animator): SetIKRotation of (0.00, 0.00, 0.00, 0.00), which is not a rotation",
                "Climber (Animator): SetIKRotationWeight of nan, which is not a weight",
                "Climber (Animator): SetIKPositionWeight of inf, which is not a weight"}));
  const LimbGoal& rightHand = Recorded(AvatarIKGoal::RightHand);
  EXPECT_EQ(rightHand.position, rig->transform().Find("Hand.R")->position());
  EXPECT_EQ(rightHand.rotation, Identity());
  EXPECT_EQ(rightHand.positionWeight, 0.0f);
  EXPECT_EQ(rightHand.rotationWeight, 0.0f);
  EXPECT_EQ(Recorded(AvatarIKGoal::LeftHand).positionWeight, 0.0f);
}

TEST(HumanBodyBonesTest, BoneIdsAreThoseSceneDataStores) {
  // Pins each bone to its number, so inserting or reordering enum entries fails here. UpperChest
  // comes last, at 24, and not beside Chest at 8.
  const std::pair<HumanBodyBones, int> ids[] = {
      {HumanBodyBones::Hips, 0},           {HumanBodyBones::LeftUpperLeg, 1},   {HumanBodyBones::RightUpperLeg, 2},
      {HumanBodyBones::LeftLowerLeg, 3},   {HumanBodyBones::RightLowerLeg, 4},  {HumanBodyBones::LeftFoot, 5},
      {HumanBodyBones::RightFoot, 6},      {HumanBodyBones::Spine, 7},          {HumanBodyBones::Chest, 8},
      {HumanBodyBones::Neck, 9},           {HumanBodyBones::Head, 10},          {HumanBodyBones::LeftShoulder, 11},
      {HumanBodyBones::RightShoulder, 12}, {HumanBodyBones::LeftUpperArm, 13},  {HumanBodyBones::RightUpperArm, 14},
      {HumanBodyBones::LeftLowerArm, 15},  {HumanBodyBones::RightLowerArm, 16}, {HumanBodyBones::LeftHand, 17},
      {HumanBodyBones::RightHand, 18},     {HumanBodyBones::LeftToes, 19},      {HumanBodyBones::RightToes, 20},
      {HumanBodyBones::LeftEye, 21},       {HumanBodyBones::RightEye, 22},      {HumanBodyBones::Jaw, 23},
      {HumanBodyBones::UpperChest, 24},
  };
  for (const auto& [bone, id] : ids) EXPECT_EQ(static_cast<int>(bone), id);
}

}  // namespace
}  // namespace engine
