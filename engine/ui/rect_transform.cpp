/*
 * Works out where a UI rectangle lies on the screen. ScreenFrame climbs the parents until it meets
 * a root canvas or a rectangle without a parent, then combines position and scale on the way back
 * down. The other queries derive from that frame, which is computed anew on each call, so changed
 * anchors or scales take effect at once.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_screen.h"

namespace engine {

Rect RectTransform::rect() const {
  const Vector2 size = ScreenFrame().size;
  // The local origin is the pivot: a pivot of 0.5 and a width of 100 put the left edge at -50.
  const Vector2 min = -pivot * size;
  return {min.x, min.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int index = static_cast<int>(axis);
  // With anchors at 0 and 1, a parent 800 wide and a wanted width of 300, the delta becomes -500.
  sizeDelta[index] = SizeDeltaForSize(anchoring(), index, size, parentRect().Size()[index]);
}

Rect RectTransform::screenRect() const {
  const Frame frame = ScreenFrame();
  const Vector2 size = frame.size * frame.scale;
  const Vector2 min = frame.pivotOnScreen - pivot * size;
  return {min.x, min.y, size.x, size.y};
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const { return screenRect().Contains(screenPoint); }

std::optional<Vector2> RectTransform::ScreenToLocalPoint(Vector2 screenPoint) const {
  const Frame frame = ScreenFrame();
  // A zero scale flattens the rectangle, so no local point can be recovered by dividing.
  if (frame.scale.x == 0 || frame.scale.y == 0) return std::nullopt;
  return (screenPoint - frame.pivotOnScreen) / frame.scale;
}

Rect RectTransform::parentRect() const {
  if (RectTransform* parent = Parent()) return parent->rect();
  const Vector2 screen = UiScreen::size();
  return {0.0f, 0.0f, screen.x, screen.y};
}

RectTransform::Frame RectTransform::ScreenFrame() const {
  const Vector2 localScale(transform().localScale());
  if (Canvas* canvas = RootCanvasHere()) {
    // A screen-space root canvas covers the screen whatever its stored values say.
    const Vector2 screen = UiScreen::size();
    const float scale = canvas->scaleFactor > 0 ? canvas->scaleFactor : 1.0f;
    // The size is in canvas units: a screen 1920 wide at scale 2 is 960 units, which scales back
    // to 1920.
    return {pivot * screen, Vector2(scale), screen / scale};
  }
  RectTransform* parent = Parent();
  // Without a parent rectangle the anchors have nothing to measure against, so the stored position
  // and size are used directly.
  if (!parent) return {anchoredPosition, localScale, sizeDelta};
  const Frame outer = parent->ScreenFrame();
  // Placement happens in the parent's unscaled space, whose origin is the parent's pivot; the
  // outer scale is applied afterwards.
  const RectPlacement placed = PlaceRect(anchoring(), -parent->pivot * outer.size, outer.size);
  return {outer.pivotOnScreen + outer.scale * placed.pivotPosition, outer.scale * localScale, placed.size};
}

RectTransform* RectTransform::Parent() const {
  Ref<Transform> parent = transform().parent();
  // Only the direct parent counts: a plain transform in between ends the chain.
  return parent ? parent->GetComponent<RectTransform>().get() : nullptr;
}

Canvas* RectTransform::RootCanvasHere() const {
  Canvas* canvas = GetComponent<Canvas>().get();
  // Nested and world-space canvases are placed like ordinary rectangles.
  if (!canvas || canvas->renderMode == RenderMode::WorldSpace || !canvas->isRootCanvas()) {
    return nullptr;
  }
  return canvas;
}

RectAnchoring RectTransform::anchoring() const { return {anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot}; }

}  // namespace engine
