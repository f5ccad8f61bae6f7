#include "engine/input/input_state.h"

#include <type_traits>

namespace engine {

void InputState::Snapshot(std::span<const InputEvent> events, float unscaledDeltaTime) {
  buttons_.BeginFrame();
  keys_.BeginFrame();
  touches_.BeginFrame();
  mouseDelta_ = Vector2(0.0f);
  if (releaseClickNextFrame_) {
    releaseClickNextFrame_ = false;
    keys_.Release(KeyCode::Mouse0);
  }
  for (const InputEvent& event : events) Apply(event);
  if (touchesActAsMouse_) FollowPrimaryTouch();
  axes_.Advance(unscaledDeltaTime);
}

void InputState::Apply(const InputEvent& event) {
  std::visit(
      [this](const auto& change) {
        using Change = std::decay_t<decltype(change)>;
        if constexpr (std::is_same_v<Change, ButtonChange>) {
          change.down ? buttons_.Press(change.name) : buttons_.Release(change.name);
        } else if constexpr (std::is_same_v<Change, KeyChange>) {
          change.down ? keys_.Press(change.key) : keys_.Release(change.key);
        } else if constexpr (std::is_same_v<Change, AxisChange>) {
          axes_.SetRaw(change.name, change.value);
        } else if constexpr (std::is_same_v<Change, PointerMove>) {
          MoveMouse(change.position);
        } else if constexpr (std::is_same_v<Change, PointerClick>) {
          MoveMouse(change.position);
          keys_.Press(KeyCode::Mouse0);
          releaseClickNextFrame_ = true;
        } else if constexpr (std::is_same_v<Change, TouchMove>) {
          touches_.Move(change.fingerId, change.position);
          pointerPosition_ = change.position;
        } else if constexpr (std::is_same_v<Change, TouchEnd>) {
          touches_.End(change.fingerId);
        }
      },
      event);
}

void InputState::MoveMouse(Vector2 position) {
  mouseDelta_ += position - mousePosition_;
  mousePosition_ = position;
  pointerPosition_ = position;
}

void InputState::FollowPrimaryTouch() {
  const Touch* primary = touches_.Primary();
  if (primary) {
    MoveMouse(primary->position);
    if (!touchHoldsMouse_) keys_.Press(KeyCode::Mouse0);
    touchHoldsMouse_ = true;
  } else if (touchHoldsMouse_) {
    keys_.Release(KeyCode::Mouse0);
    touchHoldsMouse_ = false;
  }
}

}  // namespace engine
