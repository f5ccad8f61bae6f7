#pragma once

#include "engine/core/routine.h"
#include "engine/core/scene_event.h"
#include "engine/ui/selectable.h"

namespace engine {

// A control that raises `onClick` when clicked with the primary pointer button or submitted,
// only while it is active and interactable. Invoking `onClick` directly presses it from code.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  ENGINE_COMPONENT(Button)

 public:
  SceneEvent<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
  // Presses, shows the pressed look at once and returns to the current state after the fade
  // duration of real time.
  void OnSubmit(BaseEventData& eventData) override;

 private:
  void Press();
  Routine FinishSubmit();
};

}  // namespace engine
