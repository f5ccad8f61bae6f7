/*
 * Picks the first passing clause in list order, then either starts its Actions component or, in
 * RunChosen, waits on the list's routine.
 */
#include "scripting/core/conditions.h"

#include "scripting/core/coroutines_manager.h"

namespace Velmora::Core {

void Conditions::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("Interact", static_cast<void (Conditions::*)()>(&Conditions::Interact));
}

void Conditions::Interact(const Target& target, const Parameters& parameters) {
  onInteract.Invoke();
  for (const engine::Ref<Clause>& clause : clauses) {
    if (clause && clause->CheckConditions(target, parameters)) {
      clause->ExecuteActions(target, parameters);
      // Ends the search even when the chosen actions refuse to start, so the default ones do not
      // stand in for a busy clause.
      return;
    }
  }
  if (defaultActions) defaultActions->Execute(target, {});
}

engine::Routine Conditions::InteractCoroutine(const Target& target) { return RunChosen(*this, target); }

// Takes its arguments by value, so the coroutine frame owns them and a caller's temporary target
// may go away while the run waits.
engine::Routine Conditions::RunChosen(engine::Ref<Conditions> conditions, Target target) {
  if (!conditions) co_return;
  engine::Ref<Actions> chosen = conditions->defaultActions;
  for (const engine::Ref<Clause>& clause : conditions->clauses) {
    if (clause && clause->CheckConditions(target, {})) {
      chosen = clause->actions;
      break;
    }
  }
  if (!chosen || !chosen->actionsList) co_return;
  engine::Ref<CoroutinesManager> host = CoroutinesManager::Instance();
  if (!host) co_return;
  const engine::RoutineHandle run = host->StartRoutine(chosen->actionsList->ExecuteCoroutine(target, {}, {}));
  if (run.IsRunning()) co_await run;
}

}  // namespace Velmora::Core
