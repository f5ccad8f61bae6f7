/*
 * Checks that the bones an avatar lists return to their rest pose each frame before game code
 * turns them in LateUpdate, while other transforms keep what they were given. The fixture lists
 * the spine and neck but not the saddle, and a component disturbs the neck and the saddle every
 * frame. A turn that is put back each frame stays at one step's worth, and a turn that is not put
 * back adds up, so the angle after many frames tells the two apart.
 */
#include "engine/anim/skeleton_pose.h"

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/math/rotation.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

// Game code that turns a listed bone and an unlisted transform a little further each LateUpdate,
// and moves the listed bone in Update, before the animation step.
class LateTurner final : public Behaviour {
  ENGINE_COMPONENT(LateTurner)

 public:
  LateTurner() = default;

  Ref<Transform> bone;
  Ref<Transform> prop;

  // This runs before the pose is put back, so the move is lost within the same frame. The turn in
  // LateUpdate comes after it and survives until the next frame.
  void Update() override {
    if (bone) bone->SetLocalPosition(bone->localPosition() + Vector3{0.0f, 0.0f, 1.0f});
  }
  void LateUpdate() override {
    if (bone) bone->Rotate({0.0f, 10.0f, 0.0f});
    if (prop) prop->Rotate({0.0f, 1.0f, 0.0f});
  }
};

SceneObject& Child(SceneObject& parent, const char* name, Vector3 localPosition, Quaternion localRotation) {
  SceneObject& child = CreateObject(name, parent.transform());
  child.transform().SetLocalPosition(localPosition);
  child.transform().SetLocalRotation(localRotation);
  return child;
}

class SkeletonPoseTest : public test_support::EngineTest {
 protected:
  SkeletonPoseTest() : rig(CreateObject("Rex")) {
    SceneObject& spine = Child(rig, "spine", {0.0f, 1.0f, 0.0f}, FromEuler(5.0f, 0.0f, 0.0f));
    neck = &Child(spine, "neck", {0.0f, 0.5f, 0.2f}, FromEuler(-20.0f, 0.0f, 0.0f)).transform();
    prop = &Child(spine, "saddle", {0.0f, 0.2f, 0.0f}, Identity()).transform();
    auto avatar = std::make_shared<Avatar>();
    // Plain names are enough at any depth: the neck is a child of the spine, not of the object
    // that holds the animator.
    avatar->skeleton = {"spine", "neck"};
    // No controller is given, so the rest pose alone has to put the bones back.
    rig.AddComponent<Animator>().avatar = avatar;
    LateTurner& turner = rig.AddComponent<LateTurner>();
    turner.bone = Ref<Transform>(*neck);
    turner.prop = Ref<Transform>(*prop);
  }

  SceneObject& rig;
  Transform* neck;
  Transform* prop;
};

// Compares by the angle between the two rotations, within a hundredth of a degree; the failure
// text shows just their y angles.
void ExpectRotationNear(const Quaternion& actual, const Quaternion& expected) {
  EXPECT_NEAR(Angle(actual, expected), 0.0f, 0.01f) << ToEuler(actual).y << " for " << ToEuler(expected).y;
}

TEST_F(SkeletonPoseTest, LateTurnsSitOnAFreshPoseWhileUnlistedTransformsKeepWhatGameCodeGave) {
  runtime.StepFrames(100);
  const Quaternion rest = FromEuler(-20.0f, 0.0f, 0.0f);
  // One turn of 10 degrees on top of the rest pose, although 100 were made. Without the reset they
  // would add up to 1000 degrees, and the saddle's single degrees do add up to 100.
  ExpectRotationNear(neck->localRotation(), rest * FromEuler(0.0f, 10.0f, 0.0f));
  EXPECT_EQ(neck->localPosition(), (Vector3{0.0f, 0.5f, 0.2f}));  // the Update move went back too
  ExpectRotationNear(prop->localRotation(), FromEuler(0.0f, 100.0f, 0.0f));
}

TEST_F(SkeletonPoseTest, ACopyPosesItsOwnBonesToTheRestPoseItWasCopiedWith) {
  runtime.StepFrames(5);
  SceneObject& copy = Instantiate(Ref<SceneObject>(rig));
  Ref<Transform> copiedNeck = copy.transform().Find("spine/neck");
  ASSERT_TRUE(copiedNeck);
  // Copied in mid-turn; a rest pose taken from the copy would carry that turn.
  runtime.StepFrames(3);
  // A rest pose read from the copy would already hold 10 degrees and give 20 here. The turn also
  // shows that the copied component points at the copy's own neck, since otherwise this neck would
  // not turn.
  ExpectRotationNear(copiedNeck->localRotation(), FromEuler(-20.0f, 0.0f, 0.0f) * FromEuler(0.0f, 10.0f, 0.0f));
}

TEST_F(SkeletonPoseTest, ABoneTheObjectLacksIsWarnedAboutOnce) {
  auto avatar = std::make_shared<Avatar>();
  // The neck is found and stays silent; the missing name is reported once over three frames, not
  // once a frame.
  avatar->skeleton = {"neck", "tail"};
  rig.GetComponent<Animator>()->avatar = avatar;
  runtime.StepFrames(3);
  EXPECT_EQ(log.Texts(LogLevel::Warning),
            std::vector<std::string>{"Rex (Animator): the avatar's bone \"tail\" is not under its object"});
}

}  // namespace
}  // namespace engine
