#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_event.h"
#include "scripting/core/actions.h"
#include "scripting/core/clause.h"

namespace Velmora::Core {

// Branching: the actions of the first clause whose conditions pass run, else the default actions.
// A passing clause without actions still ends the search. The default actions always get an
// empty parameter array, whatever the caller passed.
class Conditions final : public engine::Behaviour {
  ENGINE_COMPONENT(Conditions)

 public:
  std::vector<engine::Ref<Clause>> clauses;
  engine::Ref<Actions> defaultActions;
  // Raised at the start of every Interact (not by the waiting form).
  engine::SceneEvent<> onInteract;

  void Interact() { Interact({}, {}); }
  // Fire and forget, through the chosen Actions component and its rules.
  void Interact(const Target& target, const Parameters& parameters);
  // Chooses the same way with an empty parameter array, runs the chosen list's interpreter on the
  // routine host and ends when it has. It bypasses the Actions component: no onInteract,
  // onExecuteActions, onExecute or onFinish, no gate, no background flag.
  engine::Routine InteractCoroutine(const Target& target);

  // "Interact", for scene events such as a button's click.
  static void RegisterMembers(engine::MemberTable& table);

 private:
  static engine::Routine RunChosen(engine::Ref<Conditions> conditions, Target target);
};

}  // namespace Velmora::Core
