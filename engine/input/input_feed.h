#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/input/input_event.h"

namespace engine {

// The write side of the input model: tests, the input script and platform glue queue changes
// here; they become visible together at the next input snapshot, in the order they were queued.
class InputFeed {
 public:
  void PressButton(std::string_view name) { Push(ButtonChange{std::string(name), true}); }
  void ReleaseButton(std::string_view name) { Push(ButtonChange{std::string(name), false}); }
  void PressKey(KeyCode key) { Push(KeyChange{key, true}); }
  void ReleaseKey(KeyCode key) { Push(KeyChange{key, false}); }
  void PressMouseButton(int button) { Push(KeyChange{MouseButtonKey(button), true}); }
  void ReleaseMouseButton(int button) { Push(KeyChange{MouseButtonKey(button), false}); }
  void SetAxis(std::string_view name, float value) { Push(AxisChange{std::string(name), value}); }
  void SetPointer(Vector2 position) { Push(PointerMove{position}); }
  void Click(Vector2 position) { Push(PointerClick{position}); }
  void Touch(int fingerId, Vector2 position) { Push(TouchMove{fingerId, position}); }
  void EndTouch(int fingerId) { Push(TouchEnd{fingerId}); }

  void Push(InputEvent event) { pending_.push_back(std::move(event)); }

  std::span<const InputEvent> pending() const { return pending_; }
  void Clear() { pending_.clear(); }

 private:
  std::vector<InputEvent> pending_;
};

}  // namespace engine
