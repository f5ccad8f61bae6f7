/*
 * Checks the animator state machine on its own, with no runtime or scene objects. Helpers build a
 * one-layer controller in code; Machine turns it into a running state machine, steps it by hand
 * and collects the events it fires. Parameters are set before the step that should react to them,
 * since conditions are looked at while time advances. The step is a power of two, so sums of steps
 * meet exit times and blend ends without rounding.
 */
#include "engine/anim/animator_state_machine.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/string_to_hash.h"

namespace engine {
namespace {

using Mode = AnimatorConditionMode;
using Type = AnimatorControllerParameterType;

constexpr float kStep = 0.125f;

AnimationClipPtr Clip(float length, bool loop, std::vector<AnimationEvent> events = {}) {
  return std::make_shared<AnimationClip>("clip", length, loop, std::move(events));
}

AnimatorState State(std::string name, AnimationClipPtr motion, std::vector<AnimatorTransition> transitions = {}) {
  AnimatorState state;
  state.name = std::move(name);
  state.motion = std::move(motion);
  state.transitions = std::move(transitions);
  return state;
}

// With the default duration of 0 the switch is complete within the step in which the conditions
// hold.
AnimatorTransition On(std::string destination, std::vector<AnimatorCondition> conditions, float duration = 0.0f) {
  AnimatorTransition transition;
  transition.destination = std::move(destination);
  transition.conditions = std::move(conditions);
  transition.duration = duration;
  return transition;
}

// exitTime counts in plays of the clip, not seconds: 1.0 on a half-second clip is reached after
// 0.5 s. Without conditions, reaching it is enough.
AnimatorTransition AtExit(std::string destination, float exitTime, std::vector<AnimatorCondition> conditions = {}) {
  AnimatorTransition transition = On(std::move(destination), std::move(conditions));
  transition.hasExitTime = true;
  transition.exitTime = exitTime;
  return transition;
}

// The tests start in the first state listed, so order matters. The controller stays editable until
// a machine is built from it.
std::shared_ptr<AnimatorController> OneLayer(std::vector<AnimatorState> states,
                                             std::vector<AnimatorControllerParameter> parameters = {}) {
  auto controller = std::make_shared<AnimatorController>();
  controller->parameters = std::move(parameters);
  controller->layers.push_back(AnimatorControllerLayer{"Base Layer", 1.0f, std::move(states), "", {}});
  return controller;
}

struct Machine {
  explicit Machine(AnimatorControllerPtr controller) : machine(std::move(controller)) {}

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      machine.Advance(kStep);
      // Read after every Advance, because the list holds the events of that step alone; events
      // keeps the whole history in firing order.
      for (const FiredAnimationEvent& fired : machine.firedEvents()) events.push_back(fired.event->functionName);
    }
  }
  AnimatorLayerPlayback& layer() { return machine.layers()[0]; }
  // During a blend the current state is still the one being left, so the destination answers true
  // only once the transition has ended.
  bool IsIn(std::string_view name) { return layer().currentStateInfo().IsName(name); }

  AnimatorStateMachine machine;
  std::vector<std::string> events;
};

TEST(AnimatorStateMachineTest, TriggerFiresOneTransitionAndIsConsumed) {
  AnimatorCondition open{Mode::If, "Open", 0.0f};
  // Both transitions wait for the same trigger. Setting it once may move the machine from Closed
  // to Opening, but not on to Open in the steps that follow.
  Machine m(OneLayer({State("Closed", Clip(1.0f, true), {On("Opening", {open})}),
                      State("Opening", Clip(1.0f, true), {On("Open", {open})}), State("Open", Clip(1.0f, true))},
                     {{"Open", Type::Trigger}}));
  m.Step(3);
  EXPECT_TRUE(m.IsIn("Closed"));  // an unset trigger fires nothing

  m.machine.parameters().SetTrigger(StringToHash("Open"), true);
  m.Step();
  EXPECT_TRUE(m.IsIn("Opening"));
  EXPECT_FALSE(m.machine.parameters().GetBool(StringToHash("Open")));
  m.Step(4);
  EXPECT_TRUE(m.IsIn("Opening"));
}

TEST(AnimatorStateMachineTest, StateInfoReportsTheNewStateAfterTheTransitionDuration) {
  // The step that meets the condition starts the 0.25 s blend at 0, the second brings it to 0.125
  // / 0.25 = 0.5 and the third ends it. Walk has then played 0.25 s of its 2 s clip, a normalized
  // time of 0.125.
  Machine m(OneLayer({State("Idle", Clip(1.0f, true), {On("Walk", {{Mode::Greater, "Speed", 0.5f}}, 0.25f)}),
                      State("Walk", Clip(2.0f, true))},
                     {{"Speed", Type::Float}}));
  m.machine.parameters().SetFloat(StringToHash("Speed"), 1.0f);
  m.Step();
  ASSERT_TRUE(m.layer().isInTransition());
  EXPECT_TRUE(m.IsIn("Idle"));
  EXPECT_TRUE(m.layer().nextStateInfo().IsName("Walk"));
  m.Step();
  EXPECT_TRUE(m.layer().isInTransition());
  EXPECT_FLOAT_EQ(m.layer().transitionInfo().normalizedTime, 0.5f);

  m.Step();
  EXPECT_FALSE(m.layer().isInTransition());
  AnimatorStateInfo walk = m.layer().currentStateInfo();
  EXPECT_TRUE(walk.IsName("Walk"));
  EXPECT_TRUE(walk.IsName("Base Layer.Walk"));
  EXPECT_FLOAT_EQ(walk.length, 2.0f);
  EXPECT_FLOAT_EQ(walk.normalizedTime, 0.125f);  // it played during the blend
  EXPECT_EQ(m.layer().nextStateInfo().shortNameHash, 0);
}

TEST(AnimatorStateMachineTest, ConditionsCompareParametersOfEachType) {
  struct Case {
    Type type;
    Mode mode;
    float threshold;
    float value;  // written through the parameter's own type
    bool fires;
  };
  // The rows at the threshold itself show that Greater and Less are strict: 0.5 against 0.5 fires
  // neither.
  const Case cases[] = {
      {Type::Bool, Mode::If, 0, 1, true},
      {Type::Bool, Mode::If, 0, 0, false},
      {Type::Bool, Mode::IfNot, 0, 0, true},
      {Type::Bool, Mode::IfNot, 0, 1, false},
      {Type::Float, Mode::Greater, 0.5f, 0.5f, false},
      {Type::Float, Mode::Greater, 0.5f, 0.6f, true},
      {Type::Float, Mode::Less, 0.5f, 0.4f, true},
      {Type::Float, Mode::Less, 0.5f, 0.5f, false},
      {Type::Int, Mode::Equals, 3, 3, true},
      {Type::Int, Mode::Equals, 3, 4, false},
      {Type::Int, Mode::NotEqual, 3, 4, true},
      {Type::Int, Mode::NotEqual, 3, 3, false},
      {Type::Int, Mode::Greater, 3, 4, true},
      {Type::Int, Mode::Less, 3, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " " << static_cast<int>(c.mode) << " " << c.value);
    Machine m(
        OneLayer({State("A", Clip(1.0f, true), {On("B", {{c.mode, "P", c.threshold}})}), State("B", Clip(1.0f, true))},
                 {{"P", c.type}}));
    AnimatorParameters& parameters = m.machine.parameters();
    int id = StringToHash("P");
    if (c.type == Type::Bool) parameters.SetBool(id, c.value != 0);
    if (c.type == Type::Float) parameters.SetFloat(id, c.value);
    if (c.type == Type::Int) parameters.SetInt(id, static_cast<int>(c.value));
    m.Step();
    EXPECT_EQ(m.IsIn("B"), c.fires);
  }
}

TEST(AnimatorStateMachineTest, ParametersAnswerMissingAndWrongType) {
  // Speed begins at its declared default of 2. A refused write changes nothing: after SetBool on
  // Speed the value is still the 3 set before it.
  Machine m(OneLayer({State("A", nullptr)}, {{"Speed", Type::Float, 2.0f}, {"Jump", Type::Trigger}}));
  AnimatorParameters& parameters = m.machine.parameters();
  EXPECT_EQ(parameters.GetFloat(StringToHash("Speed")), 2.0f);
  EXPECT_EQ(parameters.SetFloat(StringToHash("Speed"), 3.0f), ParameterAccess::Done);
  EXPECT_EQ(parameters.SetBool(StringToHash("Speed"), true), ParameterAccess::WrongType);
  EXPECT_EQ(parameters.SetBool(StringToHash("Jump"), true), ParameterAccess::WrongType);
  EXPECT_EQ(parameters.SetInt(StringToHash("Nope"), 1), ParameterAccess::Missing);
  EXPECT_EQ(parameters.GetFloat(StringToHash("Speed")), 3.0f);
  EXPECT_EQ(parameters.GetInt(StringToHash("Nope")), 0);
}

TEST(AnimatorStateMachineTest, EventsFireOncePerLoop) {
  struct Case {
    const char* name;
    bool loop;
    float step;
    int frames;
    std::vector<std::string> expected;
  };
  // 23 steps make 2.875 s, past the third Step at 2.5 but short of 3.0, where a fourth Start would
  // fire. One step of 2.75 s has to give the same six events in the same order.
  const Case cases[] = {
      {"three loops in small steps", true, kStep, 23, {"Start", "Step", "Start", "Step", "Start", "Step"}},
      {"three loops in one step", true, 2.75f, 1, {"Start", "Step", "Start", "Step", "Start", "Step"}},
      {"a clip that does not loop", false, kStep, 24, {"Start", "Step"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Machine m(OneLayer({State("Run", Clip(1.0f, c.loop, {{0.0f, "Start", {}}, {0.5f, "Step", 7}}))}));
    for (int i = 0; i < c.frames; ++i) {
      m.machine.Advance(c.step);
      for (const FiredAnimationEvent& fired : m.machine.firedEvents()) m.events.push_back(fired.event->functionName);
    }
    EXPECT_EQ(m.events, c.expected);
  }
}

TEST(AnimatorStateMachineTest, ExitTimeWaitsForTheNextLoopWhenConditionsComeLate) {
  // Go arrives at 0.75, after the first loop has passed the exit time of 0.5. Five more steps
  // reach 1.375 and change nothing; the sixth reaches 1.5, the same point of the second loop.
  Machine m(
      OneLayer({State("Idle", Clip(1.0f, true), {AtExit("Done", 0.5f, {{Mode::If, "Go"}})}), State("Done", nullptr)},
               {{"Go", Type::Bool}}));
  m.Step(6);  // 0.75 into the first loop
  m.machine.parameters().SetBool(StringToHash("Go"), true);
  m.Step(5);
  EXPECT_TRUE(m.IsIn("Idle"));
  m.Step();  // passes 1.5
  EXPECT_TRUE(m.IsIn("Done"));
}

TEST(AnimatorStateMachineTest, ExitTimeOfAClipThatDoesNotLoopFiresOnceReached) {
  // Three steps are 0.375 s, or 0.75 of the half-second clip; the fourth reaches the exit time.
  Machine m(OneLayer({State("Hit", Clip(0.5f, false), {AtExit("Idle", 1.0f)}), State("Idle", nullptr)}));
  m.Step(3);
  EXPECT_TRUE(m.IsIn("Hit"));
  EXPECT_FLOAT_EQ(m.layer().currentStateInfo().normalizedTime, 0.75f);
  m.Step();
  EXPECT_TRUE(m.IsIn("Idle"));
}

TEST(AnimatorStateMachineTest, AnyStateTransitionsComeFirstAndSkipTheirOwnTarget) {
  // Dead meets both Idle's own transition to Walk and the any-state one to Die, so ending in Die
  // shows which is tried first. Dead also stays true, so Die would keep restarting if it could
  // target itself.
  auto controller = OneLayer({State("Idle", nullptr, {On("Walk", {{Mode::If, "Dead"}})}), State("Walk", nullptr),
                              State("Die", Clip(1.0f, false, {{0.0f, "Fall", {}}}))},
                             {{"Dead", Type::Bool}});
  controller->layers[0].anyStateTransitions.push_back(On("Die", {{Mode::If, "Dead"}}));
  Machine m(controller);
  m.machine.parameters().SetBool(StringToHash("Dead"), true);
  m.Step(4);
  EXPECT_TRUE(m.IsIn("Die"));
  EXPECT_EQ(m.events, std::vector<std::string>{"Fall"});  // never re-entered
}

TEST(AnimatorStateMachineTest, PlayAndCrossFadeJumpToNamedStates) {
  auto controller = OneLayer({State("Open", Clip(1.0f, true)), State("Closed", Clip(2.0f, false))});
  controller->layers[0].states[1].tag = "Shut";
  Machine m(controller);
  // A state can be named by its full path, and the start is a fraction of the clip: 0.5 is one
  // second into Closed.
  EXPECT_TRUE(m.layer().Play(StringToHash("Base Layer.Closed"), 0.5f));
  AnimatorStateInfo closed = m.layer().currentStateInfo();
  EXPECT_TRUE(closed.IsName("Closed"));
  EXPECT_TRUE(closed.IsTag("Shut"));
  EXPECT_FLOAT_EQ(closed.normalizedTime, 0.5f);
  EXPECT_FALSE(m.layer().Play(StringToHash("Ajar"), 0.0f));
  EXPECT_TRUE(m.IsIn("Closed"));

  // CrossFade starts the blend at the call itself, so two steps cover its 0.25 s. A transition
  // fired by a condition needs a third, because the step that fires it leaves the blend at 0.
  EXPECT_TRUE(m.layer().CrossFade(StringToHash("Open"), 0.25f, 0.0f));
  EXPECT_TRUE(m.layer().isInTransition());
  m.Step(2);
  EXPECT_TRUE(m.IsIn("Open"));
}

TEST(AnimatorStateMachineTest, RootVelocityBlendsDuringATransition) {
  auto controller = OneLayer({State("Stand", nullptr, {On("Run", {{Mode::If, "Go"}}, 0.5f)}), State("Run", nullptr)},
                             {{"Go", Type::Trigger}});
  controller->layers[0].states[1].rootVelocity = Vector3{0.0f, 0.0f, 4.0f};
  controller->layers[0].states[1].speed = 0.5f;
  Machine m(controller);
  m.machine.parameters().SetTrigger(StringToHash("Go"), true);
  // The first step starts the 0.5 s blend and two more bring it to half, between Stand's 0 and
  // Run's 2. Two further steps end it.
  m.Step(3);
  EXPECT_FLOAT_EQ(m.layer().rootVelocity().z, 1.0f);  // halfway to 4 × 0.5
  m.Step(2);
  EXPECT_FLOAT_EQ(m.layer().rootVelocity().z, 2.0f);
}

TEST(AnimatorStateMachineTest, UnknownStatesAreReported) {
  auto controller = OneLayer({State("A", nullptr, {On("Nowhere", {{Mode::If, "Go"}})})});
  controller->layers[0].defaultState = "Missing";
  AnimatorStateMachine machine(controller);
  // The problems are found on construction, before time advances, and the machine stays usable in
  // spite of them.
  EXPECT_EQ(
      machine.problems(),
      (std::vector<std::string>{"Layer \"Base Layer\" drops the transition from \"A\" to the unknown state \"Nowhere\"",
                                "Layer \"Base Layer\" has no default state \"Missing\"; it starts in its first "
                                "state"}));
  EXPECT_TRUE(machine.layers()[0].currentStateInfo().IsName("A"));
}

TEST(StringToHashTest, IsStableAcrossRuns) {
  // A fixed value pins the hash itself. The constant is too large for a signed int, so the cast
  // turns it into a negative id.
  EXPECT_EQ(StringToHash("a"), static_cast<int>(0xe40c292cu));
  EXPECT_NE(StringToHash("Open"), StringToHash("open"));
}

}  // namespace
}  // namespace engine
