#pragma once

#include <string>
#include <variant>

#include "engine/input/key_code.h"
#include "engine/math/vector.h"

namespace engine {

// One change fed to the input model; it becomes visible at the next input snapshot.
struct ButtonChange {
  std::string name;
  bool down = false;
};
struct KeyChange {  // mouse buttons are the keys Mouse0..Mouse6
  KeyCode key = KeyCode::None;
  bool down = false;
};
struct AxisChange {
  std::string name;
  float value = 0.0f;
};
struct PointerMove {
  Vector2 position{0.0f};
};
// Moves the pointer and presses the primary mouse button; the button goes up one frame later,
// so handlers see a down frame, then an up frame.
struct PointerClick {
  Vector2 position{0.0f};
};
struct TouchMove {  // begins the touch when the finger is not down yet
  int fingerId = 0;
  Vector2 position{0.0f};
};
struct TouchEnd {
  int fingerId = 0;
};

using InputEvent = std::variant<ButtonChange, KeyChange, AxisChange, PointerMove, PointerClick, TouchMove, TouchEnd>;

}  // namespace engine
