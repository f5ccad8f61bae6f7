#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"

namespace KORVEX::UI {

// Gives controller focus to one element of a window: on each enable (when it has one), and when
// the window manager focuses its window. Remembers the element that was selected last.
class WindowNavigator : public engine::Behaviour, public engine::ISelectHandler, public engine::IDeselectHandler {
  ENGINE_COMPONENT(WindowNavigator)

 public:
  // The element to focus (the name is spelled so).
  engine::Ref<engine::SceneObject> selectedOjbect;

  void OnDeselect(engine::BaseEventData& eventData) override;
  void OnSelect(engine::BaseEventData& eventData) override;
  void SetFocus();
  void SetLastSelected(const engine::Ref<engine::SceneObject>& element);
  void ClearFocus();

  void OnEnable() override;
};

}  // namespace KORVEX::UI
