/*
 * Checks how Conditions picks one clause and runs its actions, by reading the order of entries in
 * a shared Journal. Interact writes "interact" through a listener, each condition asked writes its
 * label and "?", and the chosen actions write their own label, so the journal shows both what was
 * asked and what was skipped. AddClause builds a clause with its gate and appends it to the
 * component under test; clauses are tried in that order. The last tests use InteractCoroutine,
 * which ends when the chosen list has finished.
 */
#include "scripting/core/conditions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "tests/scripting/action_doubles.h"
#include "tests/scripting/condition_doubles.h"
#include "tests/scripting/scripting_test.h"

namespace {

using scripting_test::AddAction;
using scripting_test::Answers;
using scripting_test::Journal;
using scripting_test::Note;
using scripting_test::Yields;
using ::testing::ElementsAre;
using Velmora::Core::Actions;
using Velmora::Core::Clause;
using Velmora::Core::Conditions;
using Velmora::Core::IConditionsList;

// The members are initialised before the constructor body runs, so the listener can be added to a
// component that already exists.
class ConditionsTest : public scripting_test::ScriptingTest {
 protected:
  ConditionsTest() {
    conditions.onInteract.AddListener([journal = journal] { journal->Add("interact"); });
  }

  // A clause whose gate asks conditions answering `answers` in order (none: no gate at all), and
  // whose actions note `label` (no label: no actions).
  Clause& AddClause(const std::string& label, std::optional<std::vector<bool>> answers) {
    // A missing vector leaves conditionsList unset, while an empty one makes a list with no
    // conditions. Conditions are labelled by position, so the second one of "x" notes "x1?".
    engine::SceneObject& object = engine::CreateObject("Clause " + label);
    Clause& clause = object.AddComponent<Clause>();
    if (answers) {
      clause.conditionsList = object.AddComponent<IConditionsList>();
      for (std::size_t i = 0; i < answers->size(); ++i) {
        Answers& answer = object.AddComponent<Answers>();
        answer.journal = journal;
        answer.label = label + std::to_string(i);
        answer.passes = (*answers)[i];
        clause.conditionsList->conditions.push_back(answer);
      }
    }
    if (!label.empty()) clause.actions = NotingActions(label);
    // Order matters: an earlier clause that passes hides the later ones.
    conditions.clauses.push_back(clause);
    return clause;
  }
  // Adds no completion listener, so these lists note their label but no "finish".
  Actions& NotingActions(const std::string& label) {
    Actions& actions = scripting_test::ActionsOn(engine::CreateObject(label));
    AddAction<Note>(actions, journal, label);
    return actions;
  }

  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  Conditions& conditions = engine::CreateObject("Conditions").AddComponent<Conditions>();
};

TEST_F(ConditionsTest, OnlyTheFirstPassingClauseRunsAndItsGateStopsAtTheFirstFailure) {
  AddClause("x", std::vector{true, false, true});
  AddClause("y", std::vector{true, true});
  AddClause("z", std::vector<bool>{});
  conditions.defaultActions = NotingActions("default");

  conditions.Interact();

  // "x2?" is missing because the gate stopped at x1. Clause "z" would pass with its empty gate,
  // but "y" was chosen first, and the default is left alone too.
  EXPECT_THAT(journal->What(), ElementsAre("interact", "x0?", "x1?", "y0?", "y1?", "y"));
}

TEST_F(ConditionsTest, AClauseWithoutGateOrWithAnEmptyOnePassesAndShadowsTheRest) {
  for (const bool withGate : {false, true}) {
    SCOPED_TRACE(withGate ? "an empty gate" : "no gate");
    journal->entries.clear();
    // Both passes use the same component, so the clauses of the first must go or they would be
    // chosen again.
    conditions.clauses.clear();
    AddClause("open", withGate ? std::optional(std::vector<bool>{}) : std::nullopt);
    AddClause("later", std::vector{true});

    conditions.Interact();

    // A "later0?" here would mean that the search went on after a clause had passed.
    EXPECT_THAT(journal->What(), ElementsAre("interact", "open"));
  }
}

TEST_F(ConditionsTest, APassingClauseWithoutActionsEndsTheSearchAndNothingRuns) {
  AddClause("", std::vector{true});
  conditions.defaultActions = NotingActions("default");

  conditions.Interact();

  // The clause has an empty label, so its condition notes just "0?". The default stays silent
  // because it stands in for a failed search, not for a clause without actions.
  EXPECT_THAT(journal->What(), ElementsAre("interact", "0?"));
}

TEST_F(ConditionsTest, TheDefaultActionsGetNoParametersWhileAClauseGetsTheCallers) {
  // Starts with an empty gate so that a condition that reads parameters can be added to it below.
  Clause& clause = AddClause("", std::vector<bool>{});
  auto& seven = clause.sceneObject().AddComponent<scripting_test::FirstParameterIs>();
  seven.expected = 7;
  clause.conditionsList->conditions.push_back(seven);
  clause.actions = scripting_test::ActionsOn(engine::CreateObject("Clause actions"));
  AddAction<scripting_test::NoteParameters>(*clause.actions, journal, "clause");
  conditions.defaultActions = scripting_test::ActionsOn(engine::CreateObject("Default actions"));
  AddAction<scripting_test::NoteParameters>(*conditions.defaultActions, journal, "default");

  conditions.Interact({}, {7, 1.0f});
  conditions.Interact({}, {8, 1.0f});

  // With 7 the gate passes and the clause's action receives both parameters. With 8 it fails, and
  // the default receives none although the caller gave two.
  EXPECT_THAT(journal->What(), ElementsAre("interact", "clause 2", "interact", "default 0"));
}

TEST_F(ConditionsTest, NoClausesAndNoDefaultOnlyRaisesInteract) {
  conditions.Interact();

  EXPECT_THAT(journal->What(), ElementsAre("interact"));
}

TEST_F(ConditionsTest, InteractCanBeSentAsAMessage) {
  conditions.SendMessage("Interact");

  EXPECT_THAT(journal->What(), ElementsAre("interact"));
}

// Hosts a routine that awaits another, so a test can see in `ended` when the awaited one is over.
class Waits final : public engine::Behaviour {
  ENGINE_COMPONENT(Waits)

 public:
  bool ended = false;
  // Taken by value and moved into the await, so the awaited routine does not depend on anything in
  // the caller.
  engine::Routine WaitFor(engine::Routine routine) {
    co_await std::move(routine);
    ended = true;
  }
};

TEST_F(ConditionsTest, TheWaitingFormEndsWhenTheChosenListHasFinished) {
  Clause& clause = AddClause("timed", std::vector{true});
  // Added after the clause's own note, so the list notes "timed" at once and then stays busy for
  // 0.05 s.
  AddAction<Yields>(*clause.actions, journal, "wait").waitSeconds = 0.05f;
  Waits& waits = engine::CreateObject("Waiter").AddComponent<Waits>();

  waits.StartRoutine(waits.WaitFor(conditions.InteractCoroutine({})));
  EXPECT_FALSE(waits.ended);
  // The fixture sets no frame step, so the loop stops as soon as the waiter ends and gives up
  // after ten frames.
  for (int frame = 0; frame < 10 && !waits.ended; ++frame) runtime.Step();

  EXPECT_TRUE(waits.ended);
  // There is no "interact" entry: the waiting form does not raise onInteract.
  EXPECT_THAT(journal->What(), ElementsAre("timed0?", "timed", "wait", "wait end"));
}

TEST_F(ConditionsTest, TheWaitingFormWithNothingChosenEndsOnItsFirstStep) {
  AddClause("closed", std::vector{false});
  Waits& waits = engine::CreateObject("Waiter").AddComponent<Waits>();

  waits.StartRoutine(waits.WaitFor(conditions.InteractCoroutine({})));

  // True without a runtime step, since StartRoutine already runs the waiter up to its first real
  // wait and there is none here.
  EXPECT_TRUE(waits.ended);
  EXPECT_THAT(journal->What(), ElementsAre("closed0?"));
}

}  // namespace
