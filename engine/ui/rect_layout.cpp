#include "engine/ui/rect_layout.h"

namespace engine {

RectPlacement PlaceRect(const RectAnchoring& anchoring, Vector2 parentMin, Vector2 parentSize) {
  const Vector2 anchorSpan = anchoring.anchorMax - anchoring.anchorMin;
  const Vector2 size = anchorSpan * parentSize + anchoring.sizeDelta;
  // The pivot's anchor reference lies between the anchors in the proportion of the pivot.
  const Vector2 reference = anchoring.anchorMin + anchorSpan * anchoring.pivot;
  return {parentMin + reference * parentSize + anchoring.anchoredPosition, size};
}

float SizeDeltaForSize(const RectAnchoring& anchoring, int axis, float size, float parentSize) {
  return size - (anchoring.anchorMax[axis] - anchoring.anchorMin[axis]) * parentSize;
}

}  // namespace engine
