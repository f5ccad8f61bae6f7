/*
 * Runs Actions lists made of test doubles that write to one shared Journal, then compares the
 * noted words, and often their frames, with an exact expected order. Lists are filled through
 * AddAction and started with Execute; timed actions advance only as the test steps the runtime.
 * NewActions adds a completion listener that writes "finish", so the position and number of that
 * word show when a run ended and that it ended once. Foreground lists share the static
 * IS_BLOCKING_ACTION_RUNNING gate, so one foreground run must end or be destroyed before another
 * can start.
 */
#include "scripting/core/actions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "tests/scripting/action_doubles.h"
#include "tests/scripting/scripting_test.h"

namespace {

using scripting_test::AddAction;
using scripting_test::Journal;
using scripting_test::Note;
using scripting_test::Yields;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Velmora::Core::Actions;
using Velmora::Core::AnyValue;

// The journal is a shared_ptr because the actions and listeners hold it too, and fixture members
// are destroyed before the base class is.
class ActionsTest : public scripting_test::ScriptingTest {
 protected:
  // Every frame count in the expected timelines rests on this step: a wait of 0.3 s takes about
  // three frames, and the 0 that Yields yields afterwards takes one more.
  ActionsTest() { runtime.SetFrameStep(0.1); }

  // Actions on a new object, whose completion is noted as "finish".
  Actions& NewActions(std::string name = "List") {
    Actions& actions = scripting_test::ActionsOn(engine::CreateObject(std::move(name)));
    // The lambda captures a copy of the pointer, not the fixture, so it stays valid for as long as
    // the component keeps the listener.
    actions.onFinish.AddListener([journal = journal] { journal->Add("finish"); });
    return actions;
  }
  int Frame() const { return engine::Time::frameCount(); }

  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(ActionsTest, AnEmptyListAndAListOfInstantActionsFinishInTheStartingFrame) {
  Actions& empty = NewActions();
  Actions& instant = NewActions();
  for (const char* label : {"a", "b", "c"}) AddAction<Note>(instant, journal, label);
  const int start = Frame();

  ASSERT_TRUE(empty.Execute());
  ASSERT_TRUE(instant.Execute());

  // The first "finish" belongs to the empty list, which completes inside its own Execute, before
  // the second list starts. No frame is stepped, so every entry is at 0.
  EXPECT_EQ(journal->Timeline(start), "finish@0, a@0, b@0, c@0, finish@0");
  for (Actions* actions : {&empty, &instant}) {
    EXPECT_FALSE(actions->actionsList->isExecuting());
    EXPECT_EQ(actions->actionsList->executingIndex(), -1);
  }
}

// Scene events (a button's click) start and stop lists by name.
TEST_F(ActionsTest, ExecuteExecuteWithTargetAndStopCanBeSentAsMessages) {
  Actions& actions = NewActions();
  AddAction<Note>(actions, journal, "a");
  engine::SceneObject& clicked = engine::CreateObject("Clicked");
  std::vector<std::string> targets;
  // The target can be empty, as it is for a plain "Execute" message, so it is tested before its
  // name is read.
  actions.onExecute.AddListener(
      [&](const Velmora::Core::Target& target) { targets.push_back(target ? target->name() : "none"); });
  const int start = Frame();

  actions.SendMessage("Execute");
  actions.SendMessage("ExecuteWithTarget", engine::Ref<engine::SceneObject>(clicked));

  EXPECT_EQ(journal->Timeline(start), "a@0, finish@0, a@0, finish@0");
  EXPECT_THAT(targets, ElementsAre("none", "Clicked"));

  Actions& waiting = NewActions("Waiting");
  // Ten seconds are 100 frames, so only the Stop message can end this run within the few frames
  // stepped here.
  AddAction<Yields>(waiting, journal, "t").waitSeconds = 10;
  waiting.SendMessage("Execute");
  runtime.StepFrames(2);
  ASSERT_TRUE(waiting.actionsList->isExecuting());
  waiting.SendMessage("Stop");
  // Two frames are needed: the wait sees the stopped flag on the first, and the 0 yielded after it
  // is passed on the second.
  runtime.StepFrames(2);
  EXPECT_FALSE(waiting.actionsList->isExecuting());
}

struct JumpCase {
  const char* label;
  // One row for each run of "t". Yields reuses the last row for later runs, so a value that leads
  // back to "t" needs a second row of 0, or the list would repeat without end.
  std::vector<std::vector<AnyValue>> runs;
  // What ran, as "what@frame" counted from the start.
  std::string expected;
};

// The timed action "t" sits at index 2 of [a, b, t, d, e, f]; its first run yields the case's
// values, every later run 0.
TEST_F(ActionsTest, TheLastValueATimedActionYieldsDecidesWhereTheListGoesOn) {
  // The restart happens in frame 1, where "t" ended, so "a", "b" and the second "t" are all noted
  // in that same frame.
  const char* restarted = "a@0, b@0, t@0, t end@1, a@1, b@1, t@1, t end@2, d@2, e@2, f@2, finish@2";
  // The expected order fits a next index of 2 + 1 + value: -1 gives 2, "t" again; 2 gives 5, "f";
  // 100 lies past the end. INT_MIN gives a negative index, which restarts at 0, and INT_MAX does
  // the same once the sum wraps. Only the last value counts: in {2, 1.5f} the 2 is dropped and
  // 1.5f is no integer, so "d" follows. The 0.25 s wait starts at 0.1 s and ends at the first
  // frame past 0.35 s, frame 4.
  const std::vector<JumpCase> cases{
      {"0 goes on with the next action", {{0}}, "a@0, b@0, t@0, t end@1, d@1, e@1, f@1, finish@1"},
      {"-1 runs the same action again", {{-1}, {0}}, "a@0, b@0, t@0, t end@1, t@1, t end@2, d@2, e@2, f@2, finish@2"},
      {"2 skips two actions", {{2}}, "a@0, b@0, t@0, t end@1, f@1, finish@1"},
      {"the smallest integer restarts the list", {{INT_MIN}, {0}}, restarted},
      {"the largest integer wraps round to a restart", {{INT_MAX}, {0}}, restarted},
      {"past the end finishes the list", {{100}}, "a@0, b@0, t@0, t end@1, finish@1"},
      {"a wait last goes on with the next action after the wait",
       {{0, engine::Seconds(0.25f)}},
       "a@0, b@0, t@0, t end@4, d@4, e@4, f@4, finish@4"},
      {"a value of another kind last goes on with the next action",
       {{2, 1.5f}},
       "a@0, b@0, t@0, t end@2, d@2, e@2, f@2, finish@2"},
  };
  for (const JumpCase& jump : cases) {
    SCOPED_TRACE(jump.label);
    journal->entries.clear();
    Actions& actions = NewActions();
    AddAction<Note>(actions, journal, "a");
    AddAction<Note>(actions, journal, "b");
    AddAction<Yields>(actions, journal, "t").runs = jump.runs;
    for (const char* label : {"d", "e", "f"}) AddAction<Note>(actions, journal, label);
    const int start = Frame();

    ASSERT_TRUE(actions.Execute());
    // The longest case finishes at frame 4; the spare frames would expose an action or a
    // completion that ran once too often.
    runtime.StepFrames(10);

    EXPECT_EQ(journal->Timeline(start), jump.expected);
    EXPECT_FALSE(actions.actionsList->isExecuting());
  }
}

TEST_F(ActionsTest, ATimedActionThatEndsWithoutAValueEndsTheRunAndTheListCanStartAgain) {
  // In the second case the empty value replaces the earlier 0 as the last one, so the run ends
  // although a valid jump came before it.
  const std::vector<std::pair<const char*, std::vector<AnyValue>>> cases{
      {"no yield at all", {}},
      {"an empty last yield", {0, AnyValue()}},
  };
  for (const auto& [label, yields] : cases) {
    SCOPED_TRACE(label);
    journal->entries.clear();
    Actions& actions = NewActions();
    actions.runInBackground = false;
    // This sets one row, which may be empty. Yields picks its row with runs.size() - 1, so the
    // list of rows itself must hold at least one.
    AddAction<Yields>(actions, journal, "t").runs = {yields};
    AddAction<Note>(actions, journal, "after");

    ASSERT_TRUE(actions.Execute());
    runtime.StepFrames(3);

    EXPECT_THAT(journal->What(), ElementsAre("t", "t end", "finish"));
    EXPECT_FALSE(actions.actionsList->isExecuting());
    EXPECT_EQ(actions.actionsList->executingIndex(), -1);
    EXPECT_FALSE(Actions::IS_BLOCKING_ACTION_RUNNING);
    EXPECT_TRUE(actions.Execute());
    // The second run is a foreground run too. It has to finish here, or the gate would still be
    // shut when the next case calls Execute.
    runtime.StepFrames(3);
  }
}

TEST_F(ActionsTest, CancelLetsTheRunningActionFinishWhileStopAsksItToEndNow) {
  // Both runs must leave out "next"; they differ in when "wait" ends.
  for (const bool stop : {false, true}) {
    SCOPED_TRACE(stop ? "stop" : "cancel");
    journal->entries.clear();
    Actions& actions = NewActions();
    AddAction<Yields>(actions, journal, "wait").waitSeconds = 1.0f;
    AddAction<Note>(actions, journal, "next");
    const int start = Frame();
    ASSERT_TRUE(actions.Execute());
    runtime.StepFrames(2);

    if (stop) {
      actions.Stop();
      // Stop only asks the action to end. Its routine still has to resume, so the list remains at
      // index 0 for now.
      EXPECT_EQ(actions.actionsList->executingIndex(), 0);
    } else {
      actions.actionsList->Cancel();
      EXPECT_EQ(actions.actionsList->executingIndex(), 0);  // the waiting action's index
    }
    // Twenty frames are 2 s, enough for the cancelled run to sit out its full 1 s wait.
    runtime.StepFrames(20);

    // The wait ends on the frame after the stop, or after its second of 0.1 s frames; its yield
    // of 0 takes one more frame.
    EXPECT_EQ(journal->Timeline(start),
              stop ? "wait@0, wait stop@2, wait end@4, finish@4" : "wait@0, wait end@11, finish@11");
    EXPECT_EQ(actions.actionsList->executingIndex(), -1);
  }
}

TEST_F(ActionsTest, AForegroundRunHoldsEveryOtherForegroundStartUntilItFinishes) {
  Actions& first = NewActions("First");
  Actions& second = NewActions("Second");
  Actions& background = NewActions("Background");
  for (Actions* actions : {&first, &second}) actions->runInBackground = false;
  // The wait and the yield after it take about four frames, so the six stepped below leave room
  // for rounding in the summed time.
  AddAction<Yields>(first, journal, "first").waitSeconds = 0.3f;
  AddAction<Note>(second, journal, "second");
  AddAction<Note>(background, journal, "background");
  int starts = 0;
  second.onExecute.AddListener([&](const Velmora::Core::Target&) { ++starts; });

  ASSERT_TRUE(first.Execute());
  EXPECT_FALSE(second.Execute());
  EXPECT_TRUE(background.Execute());
  // A refused start must not raise onExecute; otherwise listeners would react to a run that did
  // not happen.
  EXPECT_EQ(starts, 0);
  runtime.StepFrames(6);
  EXPECT_TRUE(second.Execute());

  // The first "finish" is the background list's, noted while "first" still waits. The second one
  // opens the gate for "second".
  EXPECT_THAT(journal->What(), ElementsAre("first", "background", "finish", "first end", "finish", "second", "finish"));
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(Actions::IS_BLOCKING_ACTION_RUNNING);
}

TEST_F(ActionsTest, TheCompletionOpensTheGateWhenAListenerThrowsAndDestroysTheObjectWhenAsked) {
  Actions& actions = NewActions("Once");
  actions.runInBackground = false;
  actions.destroyAfterFinishing = true;
  AddAction<Yields>(actions, journal, "t");
  actions.onFinish.AddListener([] { throw std::runtime_error("listener failure"); });
  // Taken before the run because `actions` dangles once its object is destroyed, while a Ref can
  // still be tested and is then false.
  const engine::Ref<engine::SceneObject> object = actions.sceneObject();
  ASSERT_TRUE(actions.Execute());

  runtime.StepFrames(2);

  // The exception is logged with the event, object and component names and does not leave the
  // step, so the gate and the destruction below are still dealt with.
  EXPECT_THAT(TakeErrors(), ElementsAre("onFinish of Once (Actions): listener failure"));
  EXPECT_FALSE(Actions::IS_BLOCKING_ACTION_RUNNING);
  EXPECT_FALSE(object);
}

TEST_F(ActionsTest, DestroyingAnActionsWhoseForegroundRunIsInProgressOpensTheGate) {
  Actions& first = NewActions("First");
  Actions& second = NewActions("Second");
  for (Actions* actions : {&first, &second}) actions->runInBackground = false;
  AddAction<Yields>(first, journal, "first").waitSeconds = 10.0f;
  AddAction<Note>(second, journal, "second");
  ASSERT_TRUE(first.Execute());

  engine::Destroy(first.sceneObject());
  runtime.Step();

  EXPECT_TRUE(second.Execute());
  // The single "finish" is the second list's: destroying the first opens the gate without raising
  // its completion or resuming its action.
  EXPECT_THAT(journal->What(), ElementsAre("first", "second", "finish"));
}

TEST_F(ActionsTest, ARuningListStartsNoSecondRun) {
  Actions& actions = NewActions();
  AddAction<Yields>(actions, journal, "t");
  int starts = 0;
  actions.onExecute.AddListener([&](const Velmora::Core::Target&) { ++starts; });
  ASSERT_TRUE(actions.Execute());

  EXPECT_FALSE(actions.Execute());
  // Starting the list directly bypasses the Actions component, so the list itself has to refuse as
  // well.
  EXPECT_FALSE(actions.actionsList->Execute({}, {}, {}));
  runtime.StepFrames(2);

  EXPECT_EQ(starts, 1);
  EXPECT_THAT(journal->What(), ElementsAre("t", "t end", "finish"));
}

TEST_F(ActionsTest, ARunGoesOnWhileItsActionsObjectIsInactive) {
  Actions& actions = NewActions();
  AddAction<Yields>(actions, journal, "t").waitSeconds = 0.2f;
  AddAction<Note>(actions, journal, "after");
  ASSERT_TRUE(actions.Execute());

  actions.sceneObject().SetActive(false);
  // The 0.2 s wait and its last yield end within these five frames, although the object is
  // inactive throughout.
  runtime.StepFrames(5);

  EXPECT_THAT(journal->What(), ElementsAre("t", "t end", "after", "finish"));
}

TEST_F(ActionsTest, AnActionDestroyedWhileItWaitsIsNotResumedAndTheListGoesOn) {
  Actions& actions = NewActions();
  Yields& waiting = AddAction<Yields>(actions, journal, "wait");
  waiting.waitSeconds = 10.0f;
  AddAction<Note>(actions, journal, "next");
  ASSERT_TRUE(actions.Execute());

  // Only the action component is destroyed; its object and the list stay. With 10 s to wait and
  // three frames stepped, "next" can run only because the list moves past the missing action.
  engine::Destroy(waiting);
  runtime.StepFrames(3);

  EXPECT_THAT(journal->What(), ElementsAre("wait", "next", "finish"));
}

TEST_F(ActionsTest, ACopyOfATemplateRunsItsOwnActions) {
  std::shared_ptr<Journal> shared = journal;
  const engine::Ref<engine::SceneObject> original =
      engine::CreateTemplate("Scripted", [shared](engine::SceneObject& root) {
        Actions& actions = scripting_test::ActionsOn(root);
        // AddAction pushes into actionsList, so the template is given its list before the first
        // action is added.
        actions.actionsList = root.AddComponent<Velmora::Core::IActionsList>();
        AddAction<Note>(actions, shared, "template");
      });

  engine::SceneObject& copy = engine::Instantiate(original);
  // Only the copy's notes are relabelled. Had the copied list kept pointing at the template's
  // action, the journal would show "template".
  for (const engine::Ref<Note>& note : copy.GetComponents<Note>()) note->label = "copy";
  ASSERT_TRUE(copy.GetComponent<Actions>()->Execute());

  // There is no "finish" because this list was built with ActionsOn, which adds no listener.
  EXPECT_THAT(journal->What(), ElementsAre("copy"));
}

TEST_F(ActionsTest, ACopyOfARunningListStartsIdleAndRunsOnItsOwn) {
  Actions& original = NewActions("Original");
  AddAction<Yields>(original, journal, "wait").waitSeconds = 1.0f;
  ASSERT_TRUE(original.Execute());

  // Copied in the middle of the original's wait, so any run state carried over would show as a
  // busy list or an index other than -1.
  Actions& copy = *engine::Instantiate(original.sceneObject()).GetComponent<Actions>();
  EXPECT_FALSE(copy.actionsList->isExecuting());
  EXPECT_EQ(copy.actionsList->executingIndex(), -1);
  EXPECT_TRUE(copy.Execute());

  EXPECT_THAT(journal->What(), ElementsAre("wait", "wait"));
}

TEST_F(ActionsTest, AnActionThatThrowsEndsTheRunWithItsCompletionAndIsLoggedWithItsIndexAndAsContext) {
  for (const bool inRoutine : {false, true}) {
    SCOPED_TRACE(inRoutine ? "in its routine" : "at once");
    journal->entries.clear();
    Actions& actions = NewActions("Faulty");
    actions.runInBackground = false;
    AddAction<Note>(actions, journal, "before");
    // Throws has no journal field, so AddAction leaves the journal and label unused. It sits at
    // index 1, after "before", which is the number in the expected message.
    auto& throws = AddAction<scripting_test::Throws>(actions, journal, "");
    // When false, the exception comes from RunInstant within Execute. When true, RunInstant
    // returns false, the routine yields once, and the exception comes a frame later.
    throws.inRoutine = inRoutine;
    AddAction<Note>(actions, journal, "after");

    ASSERT_TRUE(actions.Execute());
    runtime.StepFrames(2);

    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines().back().context, engine::Ref<engine::Object>(throws));

    EXPECT_THAT(TakeErrors(), ElementsAre(inRoutine ? "Action 1 of Faulty (Throws): routine failure"
                                                    : "Action 1 of Faulty (Throws): instant failure"));
    // A failure ends the run like a normal completion: "after" is skipped, but "finish" is still
    // raised and the gate opens, which the next pass needs for its own start.
    EXPECT_THAT(journal->What(), ElementsAre("before", "finish"));
    EXPECT_FALSE(actions.actionsList->isExecuting());
    EXPECT_FALSE(Actions::IS_BLOCKING_ACTION_RUNNING);
  }
}

}  // namespace
