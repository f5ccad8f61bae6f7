#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/axis_states.h"
#include "engine/input/button_states.h"
#include "engine/input/input_event.h"
#include "engine/input/touch_states.h"

namespace engine {

// What game code reads of the input devices during one frame. `Snapshot` moves the state to
// the next frame: it clears the one-frame flags, then applies the fed events in order. A click
// fed while the previous click is still down waits for the next snapshot, where that one is
// released, and the events fed after it wait with it, so each click has its own press.
class InputState {
 public:
  void Snapshot(std::span<const InputEvent> events, float unscaledDeltaTime);

  float GetAxis(std::string_view name) const { return axes_.Smoothed(name); }
  float GetAxisRaw(std::string_view name) const { return axes_.Raw(name); }
  void SetAxisSmoothing(std::string_view name, float unitsPerSecond) { axes_.SetSmoothing(name, unitsPerSecond); }

  bool GetButton(std::string_view name) const { return buttons_.Held(name); }
  bool GetButtonDown(std::string_view name) const { return buttons_.Pressed(name); }
  bool GetButtonUp(std::string_view name) const { return buttons_.Released(name); }

  bool GetKey(KeyCode key) const { return keys_.Held(key); }
  bool GetKeyDown(KeyCode key) const { return keys_.Pressed(key); }
  bool GetKeyUp(KeyCode key) const { return keys_.Released(key); }
  bool anyKey() const { return keys_.AnyHeld() || buttons_.AnyHeld(); }
  bool anyKeyDown() const { return keys_.AnyPressed() || buttons_.AnyPressed(); }

  bool GetMouseButton(int button) const { return GetKey(MouseButtonKey(button)); }
  bool GetMouseButtonDown(int button) const { return GetKeyDown(MouseButtonKey(button)); }
  bool GetMouseButtonUp(int button) const { return GetKeyUp(MouseButtonKey(button)); }
  Vector2 mousePosition() const { return mousePosition_; }
  // Where the mouse was when the button last went up: a release and a new press can come in
  // one frame, with the pointer moved in between.
  Vector2 mouseButtonUpPosition(int button) const;
  Vector2 mouseDelta() const { return mouseDelta_; }
  // Where the player points: the mouse, or the last touch on touch screens.
  Vector2 pointerPosition() const { return pointerPosition_; }

  std::span<const Touch> touches() const { return touches_.touches(); }
  int touchCount() const { return static_cast<int>(touches_.touches().size()); }

  // When on (the default), the oldest touch also moves the mouse and holds its primary
  // button, so pointer-driven code works alike on touch screens.
  bool touchesActAsMouse() const { return touchesActAsMouse_; }
  void SetTouchesActAsMouse(bool on) { touchesActAsMouse_ = on; }
  // Whether the mouse last moved or pressed through that mapping, not by itself: pointer code
  // that follows each finger on its own leaves such a mouse alone.
  bool mouseFollowsTouch() const { return mouseFollowsTouch_; }

 private:
  void ApplyInOrder(std::span<const InputEvent> events);
  void Apply(const InputEvent& event);
  void Click(Vector2 position);
  static bool IsMouseButton(KeyCode key);
  void ReleaseKey(KeyCode key);
  void MoveMouse(Vector2 position);
  void FollowPrimaryTouch();

  AxisStates axes_;
  ButtonStates<std::string> buttons_;
  ButtonStates<KeyCode> keys_;
  TouchStates touches_;
  Vector2 mousePosition_{0.0f};
  Vector2 mouseDelta_{0.0f};
  Vector2 pointerPosition_{0.0f};
  std::array<Vector2, kMouseButtonCount> mouseUpPositions_{};
  bool releaseClickNextFrame_ = false;
  std::vector<InputEvent> waiting_;  // held back behind a click, for the next snapshot
  bool touchesActAsMouse_ = true;
  bool touchHoldsMouse_ = false;
  bool mouseFollowsTouch_ = false;
};

}  // namespace engine
