/*
 * Forwards the static Input calls to the InputModule of the current Runtime, looked up on each
 * call, so a reading follows whichever Runtime is current. Cursor settings live apart from the
 * module, in one static that the Cursor calls read and write directly.
 */
#include "engine/input/input.h"

#include <stdexcept>
#include <string>

#include "engine/core/static_reset.h"
#include "engine/input/input_module.h"

namespace engine {
namespace {

const InputState& State() { return InputModule::Current().state(); }

struct CursorState {
  CursorLockMode lockState = CursorLockMode::None;
  bool visible = true;
  std::string texture;
  Vector2 hotspot{0.0f};
};

// The static is built on the first call; returning a reference lets the setters change the stored
// cursor in place.
CursorState& TheCursor() {
  static Resettable<CursorState> cursor{CursorState{}};
  return cursor;
}

}  // namespace

float Input::GetAxis(std::string_view name) { return State().GetAxis(name); }
float Input::GetAxisRaw(std::string_view name) { return State().GetAxisRaw(name); }
// Goes straight to the state instead of being queued in the feed like input events.
void Input::SetAxisSmoothing(std::string_view name, float unitsPerSecond) {
  InputModule::Current().state().SetAxisSmoothing(name, unitsPerSecond);
}

bool Input::GetButton(std::string_view name) { return State().GetButton(name); }
bool Input::GetButtonDown(std::string_view name) { return State().GetButtonDown(name); }
bool Input::GetButtonUp(std::string_view name) { return State().GetButtonUp(name); }

bool Input::GetKey(KeyCode key) { return State().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return State().GetKeyUp(key); }
bool Input::anyKey() { return State().anyKey(); }
bool Input::anyKeyDown() { return State().anyKeyDown(); }

bool Input::GetMouseButton(int button) { return State().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return State().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return State().GetMouseButtonUp(button); }
Vector2 Input::mousePosition() { return State().mousePosition(); }
Vector2 Input::pointerPosition() { return State().pointerPosition(); }

int Input::touchCount() { return State().touchCount(); }
Touch Input::GetTouch(int index) {
  const auto all = State().touches();
  // The sign is checked before the cast, so the unsigned comparison only sees indexes from 0 up.
  // With two touches, 0 and 1 are returned, while -1 and 2 throw.
  if (index < 0 || static_cast<std::size_t>(index) >= all.size()) {
    throw std::out_of_range("Index out of bounds: no touch " + std::to_string(index));
  }
  return all[static_cast<std::size_t>(index)];
}
std::span<const Touch> Input::touches() { return State().touches(); }
bool Input::touchesActAsMouse() { return State().touchesActAsMouse(); }
void Input::SetTouchesActAsMouse(bool on) { InputModule::Current().state().SetTouchesActAsMouse(on); }

InputFeed& Input::Feed() { return InputModule::Current().feed(); }

CursorLockMode Cursor::lockState() { return TheCursor().lockState; }
void Cursor::SetLockState(CursorLockMode mode) { TheCursor().lockState = mode; }
bool Cursor::visible() { return TheCursor().visible; }
void Cursor::SetVisible(bool visible) { TheCursor().visible = visible; }
void Cursor::SetCursor(std::string_view texture, Vector2 hotspot) {
  TheCursor().texture = std::string(texture);
  // An empty name also discards the hot spot passed in, so none is left over from a custom image.
  TheCursor().hotspot = texture.empty() ? Vector2(0.0f) : hotspot;
}
// The view points into the stored string, which a later SetCursor overwrites; copy it to keep the
// name.
std::string_view Cursor::texture() { return TheCursor().texture; }
Vector2 Cursor::hotspot() { return TheCursor().hotspot; }

}  // namespace engine
