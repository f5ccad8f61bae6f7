/*
 * Converts between where a content rectangle sits on screen and a 0..1 scroll position per axis.
 * Both directions compare screen rectangles, so the view and the content need not share a parent.
 * Reading derives the position afresh each time; setting shifts the content's anchored position,
 * reads the result back and passes it to the scrollbars and, after a move, to the listeners.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"

namespace engine {

RectTransform* ScrollRect::View() const { return viewport ? viewport.get() : GetComponent<RectTransform>().get(); }

float ScrollRect::NormalizedOn(int axis) const {
  RectTransform* view = View();
  if (!content || !view) return 0.0f;
  const Rect viewRect = view->screenRect();
  const Rect contentRect = content->screenRect();
  const float viewMin = viewRect.Position()[axis];
  const float contentMin = contentRect.Position()[axis];
  const float hidden = contentRect.Size()[axis] - viewRect.Size()[axis];
  // Content no larger than the view leaves no range to divide by, so the answer is one of the two
  // ends.
  if (hidden <= 0) return viewMin > contentMin ? 1.0f : 0.0f;
  // For example, 300 pixel content starting at -50 in a 100 pixel view at 0 hides 200, giving 50 /
  // 200 = 0.25.
  return (viewMin - contentMin) / hidden;
}

Vector2 ScrollRect::normalizedPosition() const { return {NormalizedOn(0), NormalizedOn(1)}; }

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  RectTransform* view = View();
  if (!content || !view || std::isnan(position.x) || std::isnan(position.y)) return;
  const Vector2 target = glm::clamp(position, Vector2(0.0f), Vector2(1.0f));
  const Rect viewRect = view->screenRect();
  const Rect contentRect = content->screenRect();
  const Rect contentLocal = content->rect();
  bool moved = false;
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = contentRect.Size()[axis] - viewRect.Size()[axis];
    if (hidden <= 0) continue;
    const float wantedMin = viewRect.Position()[axis] - target[axis] * hidden;
    const float shift = wantedMin - contentRect.Position()[axis];
    // The content moves in its parent's units, which the screen shows scaled.
    const float localSize = contentLocal.Size()[axis];
    const float pixelsPerUnit = localSize > 0 ? contentRect.Size()[axis] / localSize : 1.0f;
    if (shift == 0) continue;
    content->anchoredPosition[axis] += shift / pixelsPerUnit;
    moved = true;
  }
  // Read back rather than taken from the target, since an axis with nothing hidden did not move.
  const Vector2 now = normalizedPosition();
  if (Scrollbar* bar = horizontalScrollbar.get()) bar->SetValueWithoutNotify(now.x);
  if (Scrollbar* bar = verticalScrollbar.get()) bar->SetValueWithoutNotify(now.y);
  if (moved) onValueChanged.Invoke(now);
}

}  // namespace engine
