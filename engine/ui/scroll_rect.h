#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/scene_event.h"
#include "engine/math/vector.h"

namespace engine {

class RectTransform;
class Scrollbar;

// A view onto a content rectangle larger than it. The normalized position is 0 when the
// content's left (bottom) edge lines up with the view's and 1 at its right (top) edge; setting
// it moves the content. Dragging and inertia are left to a renderer's input; the settings are
// stored.
class ScrollRect : public Behaviour {
  ENGINE_COMPONENT(ScrollRect)

 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  // The visible area; this object's own rectangle when absent.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1.0f;
  // Follow the position (set without their own notification).
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;
  SceneEvent<Vector2> onValueChanged;

  Vector2 normalizedPosition() const;
  // Kept within 0..1 per axis; raises onValueChanged when the content moved.
  void SetNormalizedPosition(Vector2 position);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
  void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

 private:
  RectTransform* View() const;
  float NormalizedOn(int axis) const;
};

}  // namespace engine
