/*
 * Tests Animator and Animation as components on scene objects, so that their results arrive
 * through the engine as messages, callbacks, moved transforms and logged warnings. StepListener
 * and BodyPlacer sit beside the player and record or act on what it sends. Tests that need frames
 * step the runtime at a fixed 0.125 s, while the loop test hands each player its seconds directly.
 * Order within a frame matters: the animator works out its root motion, applies it if asked to,
 * and then calls OnAnimatorMove.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/anim/animation.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using Mode = AnimatorConditionMode;
using Type = AnimatorControllerParameterType;

// Records the animation events and root-motion callbacks its object receives.
class StepListener final : public Behaviour {
  ENGINE_COMPONENT(StepListener)

 public:
  StepListener() = default;

  std::vector<std::string> heard;
  int moves = 0;

  void OnAnimatorMove() override { ++moves; }

  // Animation events find their receiver by these strings, so they have to match the function
  // names used in the clips. Footstep takes the event's number as its argument; Land takes none.
  static void RegisterMembers(MemberTable& table) {
    table.RegisterMessage("Footstep", &StepListener::Footstep);
    table.RegisterMessage("Land", &StepListener::Land);
  }

 private:
  void Footstep(int foot) { heard.push_back("Footstep " + std::to_string(foot)); }
  void Land() { heard.push_back("Land"); }
};

std::shared_ptr<AnimatorController> DoorController() {
  auto walkCycle = std::make_shared<AnimationClip>(
      "walk", 1.0f, true, std::vector<AnimationEvent>{{0.25f, "Footstep", 1}, {0.75f, "Footstep", 2}});
  auto controller = std::make_shared<AnimatorController>();
  controller->parameters = {{"Open", Type::Trigger}, {"Speed", Type::Float}};
  AnimatorState closed;
  closed.name = "Closed";
  closed.motion = walkCycle;
  // The exit time of 1.0 has no effect while hasExitTime is false: the blend of 0.25 s starts in
  // the first step after the trigger is set.
  closed.transitions.push_back({"Open", {{Mode::If, "Open", 0.0f}}, false, 1.0f, 0.25f});
  AnimatorState open;
  open.name = "Open";
  open.tag = "Ajar";
  open.rootVelocity = Vector3{0.0f, 0.0f, 2.0f};
  open.motion = std::make_shared<AnimationClip>("open", 0.5f);
  controller->layers.push_back(AnimatorControllerLayer{"Base Layer", 1.0f, {closed, open}, "", {}});
  return controller;
}

class AnimatorTest : public test_support::EngineTest {
 protected:
  // The tests start with the door in Closed at time 0. The pointers refer to components that
  // belong to object, so they are usable just as long as it exists.
  AnimatorTest() : object(CreateObject("Door")) {
    runtime.SetFrameStep(0.125);
    listener = &object.AddComponent<StepListener>();
    animator = &object.AddComponent<Animator>();
    animator->SetController(DoorController());
  }

  bool IsIn(std::string_view state) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }
  SceneObject& object;
  StepListener* listener;
  Animator* animator;
};

TEST_F(AnimatorTest, TriggerByIdMovesToTheNextStateAfterTheTransitionDuration) {
  // The first step uses up the trigger and starts the blend, the second reaches its half and the
  // third ends it, which is why Closed is still current after two.
  animator->SetTrigger(Animator::StringToHash("Open"));
  runtime.Step();
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsTag("Ajar"));
  runtime.Step();
  EXPECT_TRUE(IsIn("Closed"));
  runtime.Step();
  EXPECT_TRUE(IsIn("Open"));
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_FALSE(animator->GetBool("Open"));
}

TEST_F(AnimatorTest, EventsReachTheObjectsComponentsOncePerLoop) {
  runtime.StepFrames(13);  // 1.625 s: the second loop is short of its second step
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"Footstep 1", "Footstep 2", "Footstep 1"}));
  // The move callback comes once per step, whether or not an event fired and although root motion
  // is not applied.
  EXPECT_EQ(listener->moves, 13);
}

TEST_F(AnimatorTest, RootMotionMovesTheObjectOnlyWhenApplied) {
  // Open moves at 2 units a second, so a step gives 2 × 0.125 = 0.25. deltaPosition is the motion
  // of the last step, not the sum of both. After the quarter turn about y, forward points along x,
  // and two applied steps move the object by 0.5.
  animator->Play("Open");
  runtime.StepFrames(2);
  EXPECT_EQ(object.transform().position(), Vector3{0.0f});
  EXPECT_FLOAT_EQ(animator->deltaPosition().z, 0.25f);
  animator->applyRootMotion = true;
  object.transform().SetRotation(FromEuler(0.0f, 90.0f, 0.0f));
  runtime.StepFrames(2);
  EXPECT_NEAR(object.transform().position().x, 0.5f, 1e-5f);
}

// Places its body where the root motion takes it, as a navigation-driven actor does.
class BodyPlacer final : public Behaviour {
  ENGINE_COMPONENT(BodyPlacer)

 public:
  BodyPlacer() = default;

  bool place = true;

  void OnAnimatorMove() override {
    // The animator is looked up on the same object and used without a check, so this component
    // needs one beside it.
    if (place) transform().SetPosition(GetComponent<Animator>()->rootPosition());
  }
};

TEST_F(AnimatorTest, RootPositionIsThePositionPlusTheStepsMotion) {
  BodyPlacer& placer = object.AddComponent<BodyPlacer>();
  object.transform().SetPosition({1.0f, 0.0f, 0.0f});
  object.transform().SetRotation(FromEuler(0.0f, 90.0f, 0.0f));
  animator->Play("Open");
  // From x = 1, two steps of 0.25 lead to 1.5. The object moves although applyRootMotion is off,
  // because the placer writes rootPosition back each step.
  runtime.StepFrames(2);
  EXPECT_NEAR(object.transform().position().x, 1.5f, 1e-5f);

  placer.place = false;
  // With nobody placing the object it stays at 1.5, while rootPosition still tells where this step
  // would have taken it.
  runtime.Step();
  EXPECT_NEAR(object.transform().position().x, 1.5f, 1e-5f);
  EXPECT_NEAR(animator->rootPosition().x, 1.75f, 1e-5f);
  EXPECT_NEAR(animator->deltaPosition().x, 0.25f, 1e-5f);

  animator->applyRootMotion = true;  // the animator moves it first; the receiver reads the same point
  placer.place = true;
  // Ending at 1.75 shows two things: the motion skipped in the step before is not made up for, and
  // rootPosition does not add the motion again once the animator has applied it. Either would give
  // 2.0.
  runtime.Step();
  EXPECT_NEAR(object.transform().position().x, 1.75f, 1e-5f);
  EXPECT_EQ(animator->rootPosition(), object.transform().position());
}

TEST_F(AnimatorTest, FollowsGameTimeUnlessUnscaled) {
  Time::SetTimeScale(0.0f);
  runtime.StepFrames(4);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  animator->updateMode = AnimatorUpdateMode::UnscaledTime;
  animator->speed = 2.0f;
  // Two frames of 0.125 s at double speed play 0.5 s of the one-second clip, even though the time
  // scale is still 0.
  runtime.StepFrames(2);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, MistakesAreWarnedAndAnsweredWithZero) {
  LogCapture log;
  animator->SetBool("Open", true);
  animator->SetFloat("Nope", 1.0f);
  animator->Play("Ajar");
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(3).shortNameHash, 0);
  // A second animator on the same object has no controller. Its warning bears the same Door
  // prefix, and the expected texts stand in the order of the calls.
  Animator& bare = object.AddComponent<Animator>();
  EXPECT_EQ(bare.GetFloat("Speed"), 0.0f);
  EXPECT_EQ(log.Texts(LogLevel::Warning),
            (std::vector<std::string>{"Door (Animator): parameter \"Open\" is not a Bool",
                                      "Door (Animator): parameter \"Nope\" does not exist",
                                      "Door (Animator): layer 0 has no state \"Ajar\"",
                                      "Door (Animator): GetCurrentAnimatorStateInfo of layer 3, which does not exist",
                                      "Door (Animator): GetFloat needs a controller"}));
}

TEST_F(AnimatorTest, DisablingResetsStatesAndParametersUnlessKept) {
  for (bool keep : {false, true}) {
    SCOPED_TRACE(keep);
    animator->keepAnimatorStateOnDisable = keep;
    // Each round sets the state and the parameter anew, so what the round before left behind does
    // not matter. Without keeping, the animator falls back to Closed and Speed to its default.
    animator->Play("Open");
    animator->SetFloat("Speed", 3.0f);
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_EQ(IsIn("Open"), keep);
    EXPECT_EQ(animator->GetFloat("Speed"), keep ? 3.0f : 0.0f);
  }
}

TEST_F(AnimatorTest, BonesAreChildTransformsByAvatarNameOrOwnName) {
  SceneObject& hips = CreateObject("Bip Hips");
  hips.transform().SetParent(Ref<Transform>(object.transform()));
  SceneObject& head = CreateObject("Bip Head");
  head.transform().SetParent(Ref<Transform>(hips.transform()));
  EXPECT_FALSE(animator->GetBoneTransform(HumanBodyBones::Head));

  auto avatar = std::make_shared<Avatar>();
  avatar->isHuman = true;
  avatar->boneNames = {{HumanBodyBones::Head, "Bip Head"}, {HumanBodyBones::Jaw, "Bip Jaw"}};
  animator->avatar = avatar;
  // Head is a grandchild, so the search goes below direct children. Jaw has a name in the avatar
  // but no such transform, Chest has no name at all, and both give an empty reference. FindBone
  // goes by the transform's own name, without the avatar.
  EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::Head), Ref<Transform>(head.transform()));
  EXPECT_FALSE(animator->GetBoneTransform(HumanBodyBones::Jaw));
  EXPECT_FALSE(animator->GetBoneTransform(HumanBodyBones::Chest));
  EXPECT_EQ(animator->FindBone("Bip Hips"), Ref<Transform>(hips.transform()));
}

// A one-second looping clip with "Land" at its very end, played on an animator state and on a
// legacy animation: every case holds for both.
using AnimationLoopTest = test_support::EngineTest;

TEST_F(AnimationLoopTest, EachLoopsEndEventFiresOnceAtTheEndOfThatLoop) {
  struct Case {
    const char* label;
    float start;  // loops already played when the steps begin
    float step;
    int steps;
    int ends;           // end events heard
    int firstEndStep;   // the step that brought the first one, counted from 1; 0 for none
    double loopsAfter;  // normalized time after the steps
  };
  constexpr float kFrame = 1.0f / 60.0f;
  // The large starts test for lost time. Near 6e5 neighbouring floats are 0.0625 apart, so adding
  // a frame of about 0.0167 to a float position would not move it at all. The last case plays 3e7
  // loops in one step: the events stop at kMaxLoopPassesPerStep, yet the position still has to
  // arrive at 3e7.
  const Case cases[] = {
      {"ten tenths", 0.0f, 0.1f, 10, 1, 10, 1.0},
      {"twenty-five tenths", 0.0f, 0.1f, 25, 2, 10, 2.5},
      {"four quarters", 0.0f, 0.25f, 4, 1, 4, 1.0},
      {"three and a half loops in one step", 0.0f, 3.5f, 1, 3, 1, 3.5},
      // Sixty float steps of 1/60 s come just short of a second.
      {"a second and a half of frames after 1e5 loops", 1e5f, kFrame, 90, 1, 61, 100001.5},
      {"a second and a half of frames after 6e5 loops", 6e5f, kFrame, 90, 1, 61, 600001.5},
      {"a frame after 2e7 loops", 2e7f, kFrame, 1, 0, 0, 2e7 + kFrame},
      {"more loops in one step than its events are fired for", 0.0f, 3e7f, 1, kMaxLoopPassesPerStep, 1, 3e7},
  };
  auto clip = std::make_shared<AnimationClip>("loop", 1.0f, true, std::vector<AnimationEvent>{{1.0f, "Land", {}}});
  auto controller = std::make_shared<AnimatorController>();
  AnimatorState looping;
  looping.name = "Loop";
  looping.motion = clip;
  controller->layers.push_back(AnimatorControllerLayer{"Base Layer", 1.0f, {looping}, "", {}});

  // Steps one player; answers the end events heard and the step of the first.
  auto play = [&](StepListener& listener, const Case& c, const std::function<void(float)>& step) {
    // Clearing here drops end events heard while the player was brought to its start, so that only
    // those of the counted steps remain.
    listener.heard.clear();
    int firstEndStep = 0;
    for (int i = 1; i <= c.steps; ++i) {
      step(c.step);
      if (firstEndStep == 0 && !listener.heard.empty()) firstEndStep = i;
    }
    return std::pair{static_cast<int>(listener.heard.size()), firstEndStep};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    SceneObject& withAnimator = CreateObject("Animator");
    StepListener& animatorHeard = withAnimator.AddComponent<StepListener>();
    Animator& animator = withAnimator.AddComponent<Animator>();
    animator.SetController(controller);
    // The start is a normalized time; with a one-second clip, loops and seconds are the same
    // number.
    animator.Play("Loop", 0, c.start);
    EXPECT_EQ(play(animatorHeard, c, [&](float seconds) { animator.Evaluate(seconds); }),
              std::pair(c.ends, c.firstEndStep));
    // As close as a float that large can say.
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, c.loopsAfter,
                std::max(0.01, c.loopsAfter * 1e-7));

    SceneObject& withAnimation = CreateObject("Animation");
    StepListener& animationHeard = withAnimation.AddComponent<StepListener>();
    Animation& animation = withAnimation.AddComponent<Animation>();
    animation.clip = clip;
    ASSERT_TRUE(animation.Play());
    // The legacy player is brought to the start by playing through it in one go, before the
    // counting begins.
    if (c.start > 0.0f) animation.Animate(c.start, c.start);
    EXPECT_EQ(play(animationHeard, c, [&](float seconds) { animation.Animate(seconds, seconds); }),
              std::pair(c.ends, c.firstEndStep));
    // The legacy time wraps at each loop, so just the fraction is compared: 100001.5 loops leave
    // 0.5.
    EXPECT_NEAR(animation.time(), c.loopsAfter - std::floor(c.loopsAfter), 0.01f);
  }
}

using AnimationTest = test_support::EngineTest;

TEST_F(AnimationTest, PlaysItsClipFromEachEnableAndStopsAtItsEnd) {
  runtime.SetFrameStep(0.125);
  SceneObject& object = CreateObject("Message");
  // Inactive while it is put together, so that the clip is already set when activation enables the
  // component and starts playback.
  object.SetActive(false);
  auto& listener = object.AddComponent<StepListener>();
  auto& animation = object.AddComponent<Animation>();
  animation.clip =
      std::make_shared<AnimationClip>("show", 0.5f, false, std::vector<AnimationEvent>{{0.5f, "Land", {}}});
  EXPECT_FALSE(animation.isPlaying());

  object.SetActive(true);
  EXPECT_TRUE(animation.IsPlaying("show"));
  // Three steps reach 0.375 s of the 0.5 s clip. The fourth reaches the end, which both fires the
  // event there and stops playback.
  runtime.StepFrames(3);
  EXPECT_TRUE(animation.isPlaying());
  runtime.Step();
  EXPECT_FALSE(animation.isPlaying());
  EXPECT_EQ(listener.heard, std::vector<std::string>{"Land"});

  // Enabling again starts the clip over from 0, even though it had already played to its end.
  animation.SetEnabled(false);
  animation.SetEnabled(true);
  EXPECT_TRUE(animation.isPlaying());
  EXPECT_EQ(animation.time(), 0.0f);
  EXPECT_FALSE(animation.Play("hide"));
}

}  // namespace
}  // namespace engine
