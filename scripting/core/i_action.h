#pragma once

#include <span>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "scripting/core/action_routine.h"
#include "scripting/core/any_value.h"

namespace Velmora::Core {

class IAction;

// The invoker of a run: the object that caused it, possibly none.
using Target = engine::Ref<engine::SceneObject>;
// A list's whole action array; valid while its list lives.
using ActionArray = std::span<const engine::Ref<IAction>>;

// The base of the framework's actions, small components on the object of their action list,
// which runs them in order (IActionsList). An instant action overrides RunInstant (or
// RunInstantWithParameters) and answers true; a timed one overrides RunTimed (or
// RunTimedWithParameters) and ends its routine with co_yield 0 (see ActionRoutine). The list
// calls the overloads that take the parameters; each default forwards to the one without them,
// so an action overrides only the hook it needs.
class IAction : public engine::Behaviour {
 public:
  bool InstantExecute(const Target& target, ActionArray actions, int index) {
    return RunInstant(target, actions, index);
  }
  bool InstantExecute(const Target& target, ActionArray actions, int index, const Parameters& parameters) {
    return RunInstantWithParameters(target, actions, index, parameters);
  }
  ActionRoutine Execute(const Target& target, ActionArray actions, int index) {
    return RunTimed(target, actions, index);
  }
  ActionRoutine Execute(const Target& target, ActionArray actions, int index, const Parameters& parameters) {
    return RunTimedWithParameters(target, actions, index, parameters);
  }
  // Asks a running timed action to end early; actions that can, set a stop flag their waits read.
  virtual void Stop() {}

 protected:
  IAction() = default;
  IAction(const IAction&) = default;

  // Not done at once: the list runs the timed routine instead.
  virtual bool RunInstant(const Target& target, ActionArray actions, int index);
  virtual bool RunInstantWithParameters(const Target& target, ActionArray actions, int index,
                                        const Parameters& parameters);
  // Yields 0 once: the list goes on with the next action a frame later.
  virtual ActionRoutine RunTimed(Target target, ActionArray actions, int index);
  // The routine of RunTimed, every value it yields passed on.
  virtual ActionRoutine RunTimedWithParameters(Target target, ActionArray actions, int index,
                                               const Parameters& parameters);
};

}  // namespace Velmora::Core
