#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace engine {

class SceneObject;
class Graphic;

// One object under a screen point, as the event system's ray cast finds it: a UI element, or
// the object of a collider that a camera's physics raycaster hit.
struct RaycastResult {
  Ref<SceneObject> gameObject;
  Ref<Graphic> graphic;  // absent for a collider
  int sortingOrder = 0;  // of the element's canvas
  int depth = 0;         // drawing order across all canvases: higher is drawn later, on top
  Vector2 screenPosition{0.0f};
  // Where a collider was hit; for a UI element, the screen point at z 0.
  Vector3 worldPosition{0.0f};
  Vector3 worldNormal{0.0f};
  float distance = 0.0f;  // from the camera's near plane, for a collider

  bool isValid() const { return static_cast<bool>(gameObject); }
  // Whether its object is a UI element (it has a RectTransform); false when absent.
  bool isUIElement() const;
};

// What every UI event carries; a handler may mark it used to tell later handlers.
struct BaseEventData {
  bool used = false;
  void Use() { used = true; }
};

struct PointerEventData : BaseEventData {
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };

  // -1, -2, -3 for the left, right and middle mouse buttons; a finger's id for touches.
  int pointerId = -1;
  InputButton button = InputButton::Left;
  Vector2 position{0.0f};
  Vector2 delta{0.0f};
  Vector2 pressPosition{0.0f};
  Ref<SceneObject> pointerEnter;  // the object the pointer is over
  Ref<SceneObject> pointerPress;  // the object that took the press
  Ref<SceneObject> pointerDrag;   // the object being dragged
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  int clickCount = 0;
  bool dragging = false;
  bool eligibleForClick = false;
};

enum class MoveDirection { Left, Up, Right, Down, None };

struct AxisEventData : BaseEventData {
  Vector2 moveVector{0.0f};
  MoveDirection moveDir = MoveDirection::None;
};

}  // namespace engine
