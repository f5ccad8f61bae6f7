#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/ui/rect_layout.h"

namespace engine {

class Canvas;

// The rectangle of a UI element, laid out in the rectangle of the nearest parent that has one.
// A root canvas's own rectangle covers the screen. The object's local scale applies around the
// pivot; rotation is not taken into account. Everything is computed from the stored values on
// each read, so a change shows at once.
class RectTransform : public Component {
  ENGINE_COMPONENT(RectTransform)

 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  Vector2 anchorMin{0.5f};
  Vector2 anchorMax{0.5f};
  Vector2 anchoredPosition{0.0f};
  Vector2 sizeDelta{100.0f};
  Vector2 pivot{0.5f};

  // In the element's own space: the pivot is the origin.
  Rect rect() const;
  // Keeps the anchors and changes the size delta so the rectangle gets that size.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // The rectangle in screen pixels (origin bottom left) for screen-space canvases.
  Rect screenRect() const;
  bool ContainsScreenPoint(Vector2 screenPoint) const;
  // The screen point in the element's own space; none while a scale of 0 flattens the element.
  std::optional<Vector2> ScreenToLocalPoint(Vector2 screenPoint) const;
  // The parent's rectangle in the parent's own space (the screen's for a root).
  Rect parentRect() const;

 private:
  struct Frame {
    Vector2 pivotOnScreen{0.0f};
    Vector2 scale{1.0f};  // screen pixels per unit of this element's space
    Vector2 size{0.0f};
  };
  Frame ScreenFrame() const;
  RectTransform* Parent() const;
  Canvas* RootCanvasHere() const;
  RectAnchoring anchoring() const;
};

}  // namespace engine
