#pragma once

#include "engine/core/scene_event.h"
#include "engine/ui/ranged_value.h"
#include "engine/ui/selectable.h"

namespace engine {

// The shared part of sliders and scrollbars: a value kept in its range, raised through
// `onValueChanged` only when it really changes, and set by pressing or dragging the pointer
// along the control's rectangle while it is interactable.
class RangeControl : public Selectable, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  SceneEvent<float> onValueChanged;
  Direction direction = Direction::LeftToRight;

  float value() const { return range_.value(); }
  void SetValue(float value) { Notify(range_.Set(value)); }
  void SetValueWithoutNotify(float value) { range_.Set(value); }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;

 protected:
  RangeControl(float min, float max) : range_(min, max) {}

  const RangedValue& range() const { return range_; }
  RangedValue& range() { return range_; }
  void Notify(bool changed) {
    if (changed) onValueChanged.Invoke(range_.value());
  }

 private:
  void SetFromPointer(const PointerEventData& eventData);

  RangedValue range_;
};

}  // namespace engine
