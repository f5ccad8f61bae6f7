#pragma once

#include <span>
#include <string_view>

#include "engine/input/input_feed.h"
#include "engine/input/key_code.h"
#include "engine/input/touch_states.h"
#include "engine/math/vector.h"

namespace engine {

// What game code reads of the current Runtime's input this frame: the engine's named axes and
// buttons, the touch and virtual-controller package's buttons ("Button0".."Button9", "Submit",
// "Cancel"), keys, the pointer and touches. Pressed and released states last exactly one frame.
// Unknown names read as not pressed and 0.
class Input {
 public:
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);
  // Smoothing rate of an axis in units per second (0: follows the raw value at once).
  static void SetAxisSmoothing(std::string_view name, float unitsPerSecond);

  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();

  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();
  // The mouse position, or the last touch on touch screens.
  static Vector2 pointerPosition();

  static int touchCount();
  static Touch GetTouch(int index);  // throws std::out_of_range outside 0..touchCount()-1
  static std::span<const Touch> touches();
  static bool touchesActAsMouse();
  static void SetTouchesActAsMouse(bool on);

  // Where tests, scripts and platform glue put input; it shows at the next input snapshot.
  static InputFeed& Feed();
};

enum class CursorLockMode { None, Locked, Confined };

// The pointer cursor: lock mode, visibility and image. Stored for the platform to apply.
class Cursor {
 public:
  static CursorLockMode lockState();
  static void SetLockState(CursorLockMode mode);
  static bool visible();
  static void SetVisible(bool visible);
  // A named texture with its hot spot; an empty name restores the system cursor.
  static void SetCursor(std::string_view texture, Vector2 hotspot);
  static std::string_view texture();
  static Vector2 hotspot();
};

}  // namespace engine
