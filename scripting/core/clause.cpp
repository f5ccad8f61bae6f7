/*
 * Tests and starts one branch; the answer of Actions::Execute is dropped, so the caller never
 * learns that a start was refused.
 */
#include "scripting/core/clause.h"

namespace Velmora::Core {

bool Clause::CheckConditions(const Target& target, const Parameters& parameters) {
  onCheckConditions.Invoke();
  return !conditionsList || conditionsList->Check(target, parameters);
}

void Clause::ExecuteActions(const Target& target, const Parameters& parameters) {
  if (!actions) return;
  onExecuteActions.Invoke();
  actions->Execute(target, parameters);
}

}  // namespace Velmora::Core
