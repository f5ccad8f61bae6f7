#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/scene_event.h"
#include "scripting/core/actions.h"
#include "scripting/core/i_conditions_list.h"

namespace Velmora::Core {

// One branch of a Conditions component: a gate and the actions it opens onto.
class Clause final : public engine::Behaviour {
  ENGINE_COMPONENT(Clause)

 public:
  std::string description = "Clause";
  // Without one the clause passes, as with an empty one.
  engine::Ref<IConditionsList> conditionsList;
  engine::Ref<Actions> actions;
  // The authoring tools' folding state; nothing reads it while the game plays.
  bool isExpanded = false;
  // Raised every time the clause is tested, and when it starts its actions.
  engine::SceneEvent<> onCheckConditions;
  engine::SceneEvent<> onExecuteActions;

  bool CheckConditions(const Target& target, const Parameters& parameters);
  // Starts the actions (with their running and gate rules); without actions nothing is raised.
  void ExecuteActions(const Target& target, const Parameters& parameters);
};

}  // namespace Velmora::Core
