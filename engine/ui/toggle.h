#pragma once

#include "engine/core/scene_event.h"
#include "engine/ui/selectable.h"

namespace engine {

class ToggleGroup;

// An on/off control. A click or submit flips it (while active and interactable); in a group
// that does not allow switching off, the one toggle that is on stays on. `graphic` (the check
// mark) fades in while on and out while off.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  ENGINE_COMPONENT(Toggle)

 public:
  SceneEvent<bool> onValueChanged;
  Ref<Graphic> graphic;

  bool isOn() const { return isOn_; }
  // Notifies the group and the listeners when the state changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  Ref<ToggleGroup> group() const { return group_; }
  // Leaves the old group and joins the new one (absent for none).
  void SetGroup(const Ref<ToggleGroup>& group);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(bool on, bool notify);
  void ShowCheckmark(bool instant);
  void Flip();

  bool isOn_ = true;
  Ref<ToggleGroup> group_;
};

}  // namespace engine
