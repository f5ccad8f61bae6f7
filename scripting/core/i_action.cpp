/*
 * Supplies the hooks an action inherits: one that overrides none of them answers false at once,
 * then takes a single yield and changes nothing.
 */
#include "scripting/core/i_action.h"

namespace Velmora::Core {

bool IAction::RunInstant(const Target&, ActionArray, int) { return false; }

bool IAction::RunInstantWithParameters(const Target& target, ActionArray actions, int index, const Parameters&) {
  return RunInstant(target, actions, index);
}

ActionRoutine IAction::RunTimed(Target, ActionArray, int) { co_yield 0; }

ActionRoutine IAction::RunTimedWithParameters(Target target, ActionArray actions, int index, const Parameters&) {
  return RunTimed(std::move(target), actions, index);
}

}  // namespace Velmora::Core
