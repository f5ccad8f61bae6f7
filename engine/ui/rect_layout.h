#pragma once

#include "engine/math/vector.h"

namespace engine {

// How a UI rectangle sits in its parent's rectangle: anchors are fractions of the parent's
// size, the anchored position offsets the pivot from the anchor reference point, and the size
// delta is what the rectangle adds to the distance between its anchors.
struct RectAnchoring {
  Vector2 anchorMin{0.5f};
  Vector2 anchorMax{0.5f};
  Vector2 anchoredPosition{0.0f};
  Vector2 sizeDelta{100.0f};
  Vector2 pivot{0.5f};
};

// A rectangle placed in its parent: where its pivot lies, in the parent's space with the
// parent's rectangle spanning [parentMin, parentMin + parentSize], and its own size.
struct RectPlacement {
  Vector2 pivotPosition{0.0f};
  Vector2 size{0.0f};

  // The rectangle's lower corner in the parent's space.
  Vector2 min(Vector2 pivot) const { return pivotPosition - pivot * size; }
};

RectPlacement PlaceRect(const RectAnchoring& anchoring, Vector2 parentMin, Vector2 parentSize);

// The size delta along `axis` (0 x, 1 y) that gives the rectangle `size` with its anchors kept.
float SizeDeltaForSize(const RectAnchoring& anchoring, int axis, float size, float parentSize);

}  // namespace engine
