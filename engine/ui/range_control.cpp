/*
 * Turns a left press or drag into a fraction along the control's screen rectangle and stores it in
 * the range, notifying only on a change.
 */
#include "engine/ui/range_control.h"

#include "engine/ui/rect_transform.h"

namespace engine {

void RangeControl::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  SetFromPointer(eventData);
}

void RangeControl::OnDrag(PointerEventData& eventData) { SetFromPointer(eventData); }

void RangeControl::SetFromPointer(const PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) {
    return;
  }
  Ref<RectTransform> rect = GetComponent<RectTransform>();
  if (!rect) return;
  const Rect area = rect->screenRect();
  const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  const float length = horizontal ? area.width : area.height;
  // The negated test also turns away a NaN length, before the division.
  if (!(length > 0)) return;
  float along = horizontal ? (eventData.position.x - area.x) / length : (eventData.position.y - area.y) / length;
  // With RightToLeft and a width of 200, a pointer 50 from the left edge gives 0.25, flipped to
  // 0.75.
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) along = 1 - along;
  // A pointer dragged past either end is clamped to that end.
  Notify(range_.SetNormalized(along));
}

}  // namespace engine
