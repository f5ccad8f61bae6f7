#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/instantiate.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/fx/camera.h"
#include "engine/fx/renderer.h"
#include "engine/math/rotation.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

// Hears the footsteps and root-motion callbacks of its object.
class StrideListener final : public Behaviour {
  ENGINE_COMPONENT(StrideListener)

 public:
  StrideListener() = default;

  int footsteps = 0;
  int moves = 0;

  void OnAnimatorMove() override { ++moves; }
  static void RegisterMembers(MemberTable& table) { table.RegisterMessage("Footstep", &StrideListener::Footstep); }

 private:
  void Footstep() { ++footsteps; }
};

// A walking rig whose mesh sits on a posed child, watched by one camera at the origin looking
// along +z: in front of it the mesh is seen, behind it not. It walks by its controller, or by a
// graph that plays the same controller through a mixer.
class AnimatorCullingTest : public test_support::EngineTest {
 protected:
  static constexpr Vector3 kInView{0.0f, 0.0f, 10.0f};
  static constexpr Vector3 kBehind{0.0f, 0.0f, -10.0f};

  AnimatorCullingTest() { Build(); }

  void Build(bool byGraph = false) {
    runtime.SetFrameStep(0.125);
    CreateObject("Eye").AddComponent<Camera>();
    rig = &CreateObject("Raptor");
    body = &CreateObject("Body", rig->transform());
    body->AddComponent<MeshRenderer>();
    listener = &rig->AddComponent<StrideListener>();

    auto controller = std::make_shared<AnimatorController>();
    AnimatorState walk;
    walk.name = "Walk";
    walk.motion =
        std::make_shared<AnimationClip>("walk", 1.0f, true, std::vector<AnimationEvent>{{0.5f, "Footstep", {}}});
    walk.rootVelocity = Vector3{0.0f, 0.0f, 2.0f};
    controller->layers.push_back(AnimatorControllerLayer{"Base Layer", 1.0f, {walk}, "", {}});
    auto avatar = std::make_shared<Avatar>();
    avatar->skeleton = {"Body"};
    animator = &rig->AddComponent<Animator>();
    animator->SetController(controller);
    animator->avatar = avatar;
    animator->applyRootMotion = true;
    if (!byGraph) return;
    auto graph = std::make_shared<AnimationGraph>("Walk");
    const AnimationNodeId mixer = graph->AddMixer(1);
    graph->Connect(graph->AddController(controller), mixer, 0);
    graph->SetOutput(mixer);
    graph->Play();
    animator->SetGraph(graph);
  }

  float StateTime() const { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }
  bool Posed() const { return Angle(body->transform().localRotation(), Identity()) < 0.01f; }

  SceneObject* rig;
  SceneObject* body;
  StrideListener* listener;
  Animator* animator;
};

TEST_F(AnimatorCullingTest, UnseenEachModeDoesWhatItIsFor) {
  struct Case {
    AnimatorCullingMode mode;
    int footsteps;
    bool advances;  // state time, root motion and OnAnimatorMove
    bool poses;
  };
  const Case cases[] = {
      {AnimatorCullingMode::AlwaysAnimate, 1, true, true},
      {AnimatorCullingMode::CullUpdateTransforms, 1, true, false},
      {AnimatorCullingMode::CullCompletely, 0, false, false},
  };
  for (const Case& c : cases) {
    for (bool byGraph : {false, true}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << (byGraph ? " by a graph" : " by its controller"));
      RestartRuntime();
      Build(byGraph);
      rig->transform().SetPosition(kBehind);
      animator->cullingMode = c.mode;
      runtime.Step();  // the rest pose is taken on the first step that poses
      body->transform().SetLocalRotation(FromEuler(0.0f, 30.0f, 0.0f));
      runtime.StepFrames(7);
      EXPECT_EQ(listener->footsteps, c.footsteps);
      EXPECT_EQ(listener->moves, c.advances ? 8 : 0);
      EXPECT_FLOAT_EQ(StateTime(), c.advances ? 1.0f : 0.0f);
      EXPECT_FLOAT_EQ(rig->transform().position().z, kBehind.z + (c.advances ? 2.0f : 0.0f));
      EXPECT_FLOAT_EQ(animator->deltaPosition().z, c.advances ? 0.25f : 0.0f);
      EXPECT_EQ(Posed(), c.poses);
    }
  }
}

TEST_F(AnimatorCullingTest, ACulledAnimatorHoldsStillAndResumesOnceACameraSeesIt) {
  animator->cullingMode = AnimatorCullingMode::CullCompletely;
  rig->transform().SetPosition(kInView);
  runtime.StepFrames(3);  // nothing is seen before the first render point
  EXPECT_FLOAT_EQ(StateTime(), 0.25f);

  // The step after the move still follows the last render point's view.
  rig->transform().SetPosition(kBehind);
  runtime.Step();
  const Vector3 held = rig->transform().position();
  runtime.StepFrames(8);
  EXPECT_FLOAT_EQ(StateTime(), 0.375f);
  EXPECT_EQ(listener->footsteps, 0);
  EXPECT_EQ(listener->moves, 3);
  EXPECT_EQ(rig->transform().position(), held);
  EXPECT_EQ(animator->deltaPosition(), Vector3{0.0f});
  EXPECT_EQ(animator->rootPosition(), held);

  rig->transform().SetPosition(kInView);
  runtime.StepFrames(3);
  EXPECT_FLOAT_EQ(StateTime(), 0.625f);
  EXPECT_EQ(listener->footsteps, 1);
  EXPECT_FLOAT_EQ(animator->deltaPosition().z, 0.25f);
}

}  // namespace
}  // namespace engine
