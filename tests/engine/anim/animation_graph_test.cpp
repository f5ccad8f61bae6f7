/*
 * Steps animators in eighths of a second and checks node times, weights, events and curve values
 * against figures worked out by hand. The graph tests start from a small graph that the fixture
 * builds and plays; they plug nodes into it, step the runtime, and read the result from the
 * graph's node times, from the clips and parameters the animator reports, and from the strides
 * that a component on the same object hears. Frame steps and stride times are exact in binary, so
 * times can be compared for equality. The last test drives an animator by its controller alone, to
 * check the same sharing of weight in a cross-fade.
 */
#include "engine/anim/animation_graph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animation_events.h"
#include "engine/anim/animator.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

// Hears each "Stride" event with the name and weight of the clip that sent it.
class StrideHearer final : public Behaviour {
  ENGINE_COMPONENT(StrideHearer)

 public:
  StrideHearer() = default;

  // Kept in order of arrival, so a comparison with it checks the order of the events as well.
  std::vector<std::pair<std::string, float>> heard;
  std::function<void()> onStride;

  // The name has to match the one in the events that Striding makes, or the strides find no
  // receiver.
  static void RegisterMembers(MemberTable& table) { table.RegisterMessage("Stride", &StrideHearer::Stride); }

 private:
  void Stride() {
    // The event is there to read while it is being delivered. It is used without a check, so
    // Stride must be reached through an animation event and not by a plain call.
    const FiredAnimationEvent* event = CurrentAnimationEvent();
    heard.emplace_back(event->clip->name, event->weight);
    // Runs after the event is recorded, so a callback that destroys the graph cannot lose the
    // entry.
    if (onStride) onStride();
  }
};

// A one-second clip with a stride at 0.25 s.
std::shared_ptr<AnimationClip> Striding(const char* name, bool loops = true) {
  // At the usual step of 0.125 s the stride falls on the end of the second frame, since 2 * 0.125
  // = 0.25.
  return std::make_shared<AnimationClip>(name, 1.0f, loops, std::vector<AnimationEvent>{{0.25f, "Stride", {}}});
}

// One layer of one state playing `motion` (none: an empty state), with a float "Reach".
std::shared_ptr<AnimatorController> OneState(AnimationClipPtr motion = nullptr) {
  auto controller = std::make_shared<AnimatorController>();
  controller->parameters = {{"Reach", AnimatorControllerParameterType::Float}};
  AnimatorState state;
  state.name = "Idle";
  // With no motion the state still exists and runs, but adds no clip to the blend.
  state.motion = std::move(motion);
  controller->layers.push_back(AnimatorControllerLayer{"Base Layer", 1.0f, {state}, "", {}});
  return controller;
}

// An animator driven by a graph whose output is a two-input mixer: its controller below on input
// 0, and a mixer of the clips under test on input 1, as characters layer their moves.
class AnimationGraphTest : public test_support::EngineTest {
 protected:
  AnimationGraphTest() : model(CreateObject("Model")) {
    runtime.SetFrameStep(0.125);
    hearer = &model.AddComponent<StrideHearer>();
    animator = &model.AddComponent<Animator>();
    graph = std::make_shared<AnimationGraph>("Character Graph");
    // The order of these Add calls matters: ids count up from 0, so top is 0, base is 1 and mixer
    // is 2, and the warnings expected in the splicing test spell out those numbers.
    top = graph->AddMixer(2);
    base = graph->AddController(OneState());
    mixer = graph->AddMixer(2);
    graph->Connect(base, top, 0);
    // Both inputs of top get the default weight of 1, so a weight set on the inner mixer reaches
    // its clip unscaled until a test changes this input.
    graph->Connect(mixer, top, 1);
    graph->SetOutput(top);
    graph->Play();
    animator->SetGraph(graph);
  }

  // Adds up every entry that plays this very clip object, as one clip can be played in several
  // places; a clip that is not playing gives 0.
  float WeightOf(const std::shared_ptr<AnimationClip>& clip) const {
    float sum = 0.0f;
    for (const WeightedClip& playing : animator->playingClips()) sum += playing.clip == clip.get() ? playing.weight : 0;
    return sum;
  }

  SceneObject& model;
  StrideHearer* hearer;
  Animator* animator;
  AnimationGraphPtr graph;
  AnimationNodeId top;
  AnimationNodeId base;
  AnimationNodeId mixer;
};

TEST_F(AnimationGraphTest, MixerWeightsReachTheClipsTheirEventsAndTheirCurves) {
  auto walk = Striding("walk");
  auto reach = Striding("reach");
  // The line climbs from 0 to 2 in one second, so it reads 0.5 at 0.25 s and 0.75 at 0.375 s.
  reach->curves.emplace("Reach", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f));
  graph->Connect(graph->AddClip(walk), mixer, 0, 0.3f);
  graph->Connect(graph->AddClip(reach), mixer, 1, 0.7f);

  runtime.StepFrames(2);
  EXPECT_FLOAT_EQ(WeightOf(walk), 0.3f);
  EXPECT_FLOAT_EQ(WeightOf(reach), 0.7f);
  // Both strides fall due in the same frame and arrive in the order of the mixer's inputs.
  EXPECT_EQ(hearer->heard, (std::vector<std::pair<std::string, float>>{{"walk", 0.3f}, {"reach", 0.7f}}));
  EXPECT_FLOAT_EQ(animator->GetFloat("Reach"), 0.7f * 0.5f);  // the curve reads 0.5 at 0.25 s

  // The product of the weights on the way down, and a parameter no clip animates keeps its value.
  graph->SetInputWeight(top, 1, 0.5f);
  runtime.Step();
  EXPECT_FLOAT_EQ(WeightOf(walk), 0.15f);
  // The weight of reach is now 0.7 * 0.5 = 0.35 and the third frame brings it to 0.375 s, so the
  // parameter is 0.35 * 0.75. The value of the frame before is replaced, not blended in.
  EXPECT_FLOAT_EQ(animator->GetFloat("Reach"), 0.35f * 0.75f);
  // The node plays this same clip object, so emptying its curves takes effect at once. Left in
  // place, the curve would overwrite the 4 set below on the next step.
  reach->curves.clear();
  animator->SetFloat("Reach", 4.0f);
  runtime.Step();
  EXPECT_EQ(animator->GetFloat("Reach"), 4.0f);
}

TEST_F(AnimationGraphTest, NodesMoveByTheirSpeedsAndTheSpeedsAboveThemAndAHeldNodeStandsStill) {
  auto walk = Striding("walk");
  auto reach = Striding("reach");
  const AnimationNodeId walking = graph->AddClip(walk);
  const AnimationNodeId reaching = graph->AddClip(reach);
  graph->Connect(walking, mixer, 0);
  graph->Connect(reaching, mixer, 1);
  // Speeds multiply down the chain: each 0.125 s frame moves the mixer by 0.25 s and reach by 0.25
  // * 0.5 = 0.125 s. Walk would move by 0.25 s if it were not held.
  graph->SetSpeed(mixer, 2.0f);
  graph->SetSpeed(reaching, 0.5f);
  graph->SetHold(walking, true);

  runtime.StepFrames(2);
  EXPECT_EQ(graph->GetTime(walking), 0.0);
  EXPECT_EQ(graph->GetTime(reaching), 0.25);
  EXPECT_EQ(graph->GetTime(mixer), 0.5);
  // Reach arrives at its stride in the second frame. The held walk is connected at full weight yet
  // sends nothing, because its time does not pass the event.
  EXPECT_EQ(hearer->heard, (std::vector<std::pair<std::string, float>>{{"reach", 1.0f}}));

  graph->SetHold(walking, false);
  runtime.Step();
  // The first frame after the hold takes walk from 0 to 0.25 s, right onto its stride; the time
  // spent held is not made up.
  EXPECT_EQ(graph->GetTime(walking), 0.25);
  EXPECT_EQ(hearer->heard.back(), (std::pair<std::string, float>{"walk", 1.0f}));

  // A node off the output stands still too, and so does a stopped graph.
  graph->Disconnect(mixer, 1);
  graph->Stop();
  runtime.Step();
  graph->Play();
  runtime.Step();
  // Of the two frames since, only the one after Play moved walk, by 0.25 s. Reach keeps the 0.375
  // s it had from three frames of 0.125 s before it was taken off.
  EXPECT_EQ(graph->GetTime(walking), 0.5);
  EXPECT_EQ(graph->GetTime(reaching), 0.375);
}

TEST_F(AnimationGraphTest, ANodeIsDoneOnceItsTimeReachesItsDuration) {
  struct Case {
    const char* label;
    bool loops;
    double duration;  // NaN: the default
    double expectedDuration;
    int framesUntilDone;  // 0: never within 20
  };
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kUnbounded = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"a clip lasts its length", false, kNaN, 1.0, 8},
      {"a looping clip never ends", true, kNaN, kUnbounded, 0},
      {"a shortened duration", true, 0.25, 0.25, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const AnimationNodeId clip = graph->AddClip(Striding("move", c.loops));
    // NaN stands for leaving the duration alone. It compares unequal even to itself, so it takes
    // isnan to detect it.
    if (!std::isnan(c.duration)) graph->SetDuration(clip, c.duration);
    graph->Connect(clip, mixer, 0);
    EXPECT_EQ(graph->GetDuration(clip), c.expectedDuration);
    int frames = 0;
    // The limit ends the loop for a clip that is never done. A clip of 1 s is done after 1.0 /
    // 0.125 = 8 frames, and one cut to 0.25 s after 2, even though it loops.
    while (!graph->IsDone(clip) && frames < 20) {
      runtime.Step();
      ++frames;
    }
    EXPECT_EQ(frames, c.framesUntilDone == 0 ? 20 : c.framesUntilDone);
    // Frees input 0 of the mixer for the next case; Connect refuses an input that is taken.
    graph->DestroyNode(clip);
  }
  EXPECT_EQ(graph->GetDuration(mixer), kUnbounded);
  EXPECT_EQ(graph->GetDuration(base), kUnbounded);
}

TEST_F(AnimationGraphTest, AJumpMakesTheEventAtItsTimeDue) {
  const AnimationNodeId clip = graph->AddClip(Striding("walk"));
  graph->Connect(clip, mixer, 0);
  runtime.StepFrames(2);
  // The clip is at 0.25 s already and its stride has been heard once. Jumping to the same time
  // makes the stride due again, so the next frame, from 0.25 to 0.375 s, sends it a second time;
  // plain playing would not repeat it before the next loop.
  graph->SetTime(clip, 0.25);
  runtime.Step();
  EXPECT_EQ(hearer->heard.size(), 2u);
  EXPECT_EQ(graph->GetTime(clip), 0.375);
}

// A gesture goes in as characters splice it: its own mixer takes the node below on input 0 and
// its clip on input 1, and takes that node's place; finished, the node below goes back.
TEST_F(AnimationGraphTest, SplicingAMixerInAndOutKeepsTheChainAndRefusesWhatWouldBreakIt) {
  auto gestureClip = Striding("wave");
  // Gesture becomes node 3 and its clip node 4, the numbers in the warnings below.
  const AnimationNodeId gesture = graph->AddMixer(2);
  const AnimationNodeId clip = graph->AddClip(gestureClip);
  auto upperBody = std::make_shared<AvatarMask>();
  upperBody->humanBones = {HumanBodyBones::Spine, HumanBodyBones::Head};
  // Set before the splice, to show that the mask belongs to the input of top and not to the node
  // plugged into it.
  graph->SetInputMask(top, 1, upperBody);
  // Relink comes first because it frees the mixer from top. A node feeds one place at a time, so
  // connecting the mixer to gesture before this would be refused.
  ASSERT_TRUE(graph->Relink(top, 1, gesture));
  ASSERT_TRUE(graph->Connect(mixer, gesture, 0));
  ASSERT_TRUE(graph->Connect(clip, gesture, 1, 0.25f));
  EXPECT_EQ(graph->GetInput(top, 1), gesture);
  EXPECT_EQ(graph->GetOutput(mixer), gesture);
  EXPECT_EQ(graph->GetInputWeight(top, 1), 1.0f);  // the input kept its weight and mask
  EXPECT_EQ(graph->GetInputMask(top, 1), upperBody);
  runtime.Step();
  EXPECT_FLOAT_EQ(WeightOf(gestureClip), 0.25f);

  EXPECT_FALSE(graph->Connect(clip, gesture, 0));                       // the input is taken
  EXPECT_FALSE(graph->Connect(clip, mixer, 0));                         // the clip feeds the gesture
  // The mixer feeds gesture, which feeds top, so top cannot feed the mixer in turn.
  EXPECT_FALSE(graph->Connect(top, mixer, 1));                          // a loop
  EXPECT_FALSE(graph->Relink(mixer, 0, gesture));                       // a loop
  // Inputs count from 0, so a mixer of two has no input 2.
  EXPECT_FALSE(graph->Connect(graph->AddClip(gestureClip), mixer, 2));  // no such input
  graph->SetInputWeight(mixer, 0, std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(graph->AddMixer(3), kNoAnimationNode);
  // Each refused call leaves one warning, so this list follows the order of the seven calls above.
  EXPECT_EQ(log.Texts(LogLevel::Warning),
            (std::vector<std::string>{
                "Animation graph \"Character Graph\": Connect to input 0 of node 3, which node 2 feeds",
                "Animation graph \"Character Graph\": Connect of node 4, which feeds node 3 already",
                "Animation graph \"Character Graph\": Connect of node 0 into node 2 would make a loop",
                "Animation graph \"Character Graph\": Relink of node 3 into node 2 would make a loop",
                "Animation graph \"Character Graph\": Connect of input 2 of node 2, which has 2 inputs",
                "Animation graph \"Character Graph\": SetInputWeight of nan, which is not a number it takes",
                "Animation graph \"Character Graph\": a mixer of 3 inputs; mixers have one or two"}));

  // Relink takes the mixer although it still feeds gesture, where Connect would refuse it. So the
  // chain can be closed again in one call, before gesture is destroyed.
  ASSERT_TRUE(graph->Relink(top, 1, mixer));
  graph->DestroyNode(gesture);
  EXPECT_EQ(graph->GetInput(top, 1), mixer);
  // Destroying a mixer cuts its inputs loose: the clip no longer feeds anything.
  EXPECT_EQ(graph->GetOutput(clip), kNoAnimationNode);
  EXPECT_FALSE(graph->Contains(gesture));
  runtime.Step();
  EXPECT_EQ(WeightOf(gestureClip), 0.0f);
  // Nothing is left to play: the mixer has no inputs and the base controller's one state has no
  // motion.
  EXPECT_EQ(animator->playingClips().size(), 0u);
}

TEST_F(AnimationGraphTest, EachControllerNodeKeepsItsOwnParametersAndTheAnimatorAnswersForTheBase) {
  auto walk = Striding("walk");
  auto lean = std::make_shared<AnimationClip>("lean", 2.5f);
  auto controller = OneState(walk);
  AnimatorState leaning;
  leaning.name = "Lean";
  leaning.motion = lean;
  // The copied state shares the walk clip, so two states in two layers name it. The clip list
  // below still holds it once.
  AnimatorState again = controller->layers[0].states[0];
  again.name = "Walk again";
  controller->layers.push_back(AnimatorControllerLayer{"Upper", 1.0f, {leaning, again}, "", {}});
  EXPECT_EQ(controller->animationClips(), (std::vector<AnimationClipPtr>{walk, lean}));
  EXPECT_EQ(controller->longestClipLength(), 2.5f);
  // A controller without motions has a longest length of 0.
  EXPECT_EQ(OneState()->longestClipLength(), 0.0f);

  const AnimationNodeId other = graph->AddController(controller);
  graph->Connect(other, mixer, 0);
  // The animator's own calls go to the base controller, while the other one is reached through its
  // node. Both have a parameter named Reach, and neither write may show in the other.
  animator->SetFloat("Reach", 1.0f);
  graph->GetController(other)->parameters().SetFloat(Animator::StringToHash("Reach"), 2.0f);
  EXPECT_EQ(animator->GetFloat("Reach"), 1.0f);
  EXPECT_EQ(graph->baseController(), graph->GetController(base));
  // The count is that of the base controller alone, although the other one has two layers.
  EXPECT_EQ(animator->layerCount(), 1);

  // The controller's playing motions count in the blend; with the base taken out, the other one
  // is the base.
  runtime.Step();
  // Each layer plays its first state at full weight. Layers do not share one weight between them,
  // so both clips count 1.
  EXPECT_FLOAT_EQ(WeightOf(walk), 1.0f);
  EXPECT_FLOAT_EQ(WeightOf(lean), 1.0f);
  graph->DestroyNode(base);
  EXPECT_EQ(animator->GetFloat("Reach"), 2.0f);
  EXPECT_EQ(animator->layerCount(), 2);
}

TEST_F(AnimationGraphTest, GraphsAreReplacedAndDestroyedAndEachDrivesOneAnimator) {
  animator->SetController(OneState(Striding("idle")));
  auto next = std::make_shared<AnimationGraph>("Next");
  next->Play();
  animator->SetGraph(next);
  // Setting another graph destroys the one before: the test still holds its pointer, but its nodes
  // are gone.
  EXPECT_FALSE(graph->isValid());
  EXPECT_EQ(graph->GetInputCount(top), 0);
  Animator& other = CreateObject("Other").AddComponent<Animator>();
  other.SetGraph(next);
  // The refusal leaves the second animator without a graph instead of taking the graph from the
  // first.
  EXPECT_EQ(other.graph(), nullptr);
  EXPECT_EQ(log.Texts(LogLevel::Warning).back(),
            "Other (Animator): SetGraph of \"Next\", which drives Model (Animator)");

  runtime.Step();
  // The animator's own controller stands still while a graph drives it, even an empty one. After
  // the graph is gone, two frames bring it to 0.25; had it run during this step too, it would read
  // 0.375.
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  next->Destroy();
  runtime.StepFrames(2);
  EXPECT_EQ(animator->graph(), nullptr);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
  EXPECT_EQ(hearer->heard, (std::vector<std::pair<std::string, float>>{{"idle", 1.0f}}));
}

TEST_F(AnimationGraphTest, AReceiverThatDestroysTheGraphLetsTheStepsOtherEventsArrive) {
  graph->Connect(graph->AddClip(Striding("walk")), mixer, 0, 0.5f);
  graph->Connect(graph->AddClip(Striding("reach")), mixer, 1, 0.5f);
  // The callback runs for both strides, so the second Destroy meets a graph that is already
  // destroyed and has to be harmless.
  hearer->onStride = [this] { graph->Destroy(); };
  // Both strides fall due in the second frame. Walk's receiver destroys the graph, yet reach's
  // stride still arrives with its clip and weight; the third frame then adds nothing.
  runtime.StepFrames(3);
  EXPECT_EQ(hearer->heard, (std::vector<std::pair<std::string, float>>{{"walk", 0.5f}, {"reach", 0.5f}}));
  EXPECT_EQ(animator->graph(), nullptr);
}

// A blend between two states shares the layer's weight between their clips, events and curves.
using AnimatorBlendWeightTest = test_support::EngineTest;

TEST_F(AnimatorBlendWeightTest, ACrossFadeSharesTheWeightBetweenTheStates) {
  runtime.SetFrameStep(0.125);
  SceneObject& model = CreateObject("Model");
  StrideHearer& hearer = model.AddComponent<StrideHearer>();
  auto calm = Striding("calm");
  calm->curves.emplace("Reach", AnimationCurve::Constant(0.0f, 1.0f, 1.0f));
  auto tense = Striding("tense");
  tense->curves.emplace("Reach", AnimationCurve::Constant(0.0f, 1.0f, 3.0f));
  auto controller = OneState(calm);
  AnimatorState tenseState;
  tenseState.name = "Tense";
  tenseState.motion = tense;
  controller->layers[0].states.push_back(tenseState);
  Animator& animator = model.AddComponent<Animator>();
  animator.SetController(controller);
  // A fade of one second into Tense, which starts 0.125 s into its clip. Tense therefore reaches
  // its stride a frame ahead of calm.
  animator.CrossFadeInFixedTime("Tense", 1.0f, 0, 0.125f);

  runtime.StepFrames(2);
  // The entries are read by index below: first the state being left, then the one being entered.
  ASSERT_EQ(animator.playingClips().size(), 2u);
  EXPECT_FLOAT_EQ(animator.playingClips()[0].weight, 0.75f);
  EXPECT_FLOAT_EQ(animator.playingClips()[1].weight, 0.25f);
  // After 0.25 s of the fade the weights are 0.75 and 0.25, which gives 0.75 + 0.75 = 1.5.
  EXPECT_FLOAT_EQ(animator.GetFloat("Reach"), 0.75f * 1.0f + 0.25f * 3.0f);
  // Each event carries the weight of its own frame: tense at 0.125 s into the fade has 0.125, and
  // calm at 0.25 s has 1 - 0.25 = 0.75.
  EXPECT_EQ(hearer.heard, (std::vector<std::pair<std::string, float>>{{"tense", 0.125f}, {"calm", 0.75f}}));
}

}  // namespace
}  // namespace engine
