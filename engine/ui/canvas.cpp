/*
 * Answers questions about nesting by walking up the parent canvases on each call; nothing is
 * cached.
 */
#include "engine/ui/canvas.h"

#include "engine/core/scene_object.h"
#include "engine/ui/ui_screen.h"

namespace engine {

Canvas* Canvas::ParentCanvas() const {
  Ref<Transform> parent = transform().parent();
  // Starts at the parent transform, since a search from here could find this canvas itself.
  return parent ? parent->GetComponentInParent<Canvas>(/*includeInactive=*/true).get() : nullptr;
}

bool Canvas::isRootCanvas() const { return ParentCanvas() == nullptr; }

Ref<Canvas> Canvas::rootCanvas() const {
  const Canvas* canvas = this;
  while (Canvas* parent = canvas->ParentCanvas()) canvas = parent;
  return Ref<Canvas>(const_cast<Canvas*>(canvas));
}

int Canvas::effectiveSortingOrder() const {
  const Canvas* canvas = this;
  // Without an override, an own order of 5 under a root of order 2 gives 2.
  while (!canvas->overrideSorting) {
    Canvas* parent = canvas->ParentCanvas();
    if (!parent) break;
    canvas = parent;
  }
  return canvas->sortingOrder;
}

// At scale 2, 1920 by 1080 pixels give 960 by 540 units; zero or negative scales count as 1.
Vector2 Canvas::pixelRectSize() const { return UiScreen::size() / (scaleFactor > 0 ? scaleFactor : 1.0f); }

}  // namespace engine
