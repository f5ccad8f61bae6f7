#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/input_event.h"

namespace engine {

// The write side of the input model: tests, the input script and platform glue queue changes
// here; they become visible together at the next input snapshot, in the order they were queued.
class InputFeed {
 public:
  void PressButton(std::string_view name) { Emplace<ButtonChange>(std::string(name), true); }
  void ReleaseButton(std::string_view name) { Emplace<ButtonChange>(std::string(name), false); }
  void PressKey(KeyCode key) { Emplace<KeyChange>(key, true); }
  void ReleaseKey(KeyCode key) { Emplace<KeyChange>(key, false); }
  void PressMouseButton(int button) { Emplace<KeyChange>(MouseButtonKey(button), true); }
  void ReleaseMouseButton(int button) { Emplace<KeyChange>(MouseButtonKey(button), false); }
  void SetAxis(std::string_view name, float value) { Emplace<AxisChange>(std::string(name), value); }
  void SetPointer(Vector2 position) { Emplace<PointerMove>(position); }
  void Click(Vector2 position) { Emplace<PointerClick>(position); }
  void Touch(int fingerId, Vector2 position) { Emplace<TouchMove>(fingerId, position); }
  void EndTouch(int fingerId) { Emplace<TouchEnd>(fingerId); }

  void Push(InputEvent event) { pending_.push_back(std::move(event)); }

  std::span<const InputEvent> pending() const { return pending_; }
  void Clear() { pending_.clear(); }

 private:
  // Builds the event in its place around the change: moving a whole event out of a temporary
  // makes GCC 12 warn about the inactive alternatives it never reads. The change is built with
  // braces, as compilers before C++20's parenthesized aggregate initialization need.
  template <typename Change, typename... Args>
  void Emplace(Args&&... args) {
    pending_.emplace_back(std::in_place_type<Change>, Change{std::forward<Args>(args)...});
  }
  std::vector<InputEvent> pending_;
};

}  // namespace engine
