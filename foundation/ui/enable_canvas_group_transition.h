/*
 * Passes two bound messages on as SetEnabled calls to the transition it refers to.
 */
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "foundation/ui/canvas_group_transition.h"

// Lets a control switch a canvas group transition on (which restarts it) or off.
class EnableCanvasGroupTransition : public engine::Behaviour {
  ENGINE_COMPONENT(EnableCanvasGroupTransition)

 public:
  // Has to be set before either message arrives: nothing here looks it up.
  engine::Ref<CanvasGroupTransition> canvasGroupTransition;

  void EnableGroupTransition() { canvasGroupTransition->SetEnabled(true); }
  void DisableGroupTransition() { canvasGroupTransition->SetEnabled(false); }

 private:
  // Senders address the methods by these strings, so a renamed method should keep its registered
  // name.
  static void RegisterMembers(engine::MemberTable& table) {
    table.RegisterMessage("EnableGroupTransition", &EnableCanvasGroupTransition::EnableGroupTransition);
    table.RegisterMessage("DisableGroupTransition", &EnableCanvasGroupTransition::DisableGroupTransition);
  }
};
