/*
 * Turns the events fed for a frame into the key, button, touch, axis and mouse state that game
 * code reads. Snapshot drives it: it starts a new frame in the button, key and touch states,
 * settles the click left from before, replays the waiting events and then the new ones, and lastly
 * lets the oldest touch steer the mouse. Real moves, clicks and touches share MoveMouse, so
 * position, delta and pointer stay in step.
 */
#include "engine/input/input_state.h"

#include <type_traits>
#include <utility>

namespace engine {

void InputState::Snapshot(std::span<const InputEvent> events, float unscaledDeltaTime) {
  buttons_.BeginFrame();
  keys_.BeginFrame();
  touches_.BeginFrame();
  mouseDelta_ = Vector2(0.0f);
  // The flag is cleared before the waiting events run, or the next click would be held again. The
  // release follows BeginFrame, so its one-frame flag lasts through this frame.
  if (releaseClickNextFrame_) {
    releaseClickNextFrame_ = false;
    ReleaseKey(KeyCode::Mouse0);
  }
  // What waited came first, so it goes first.
  const std::vector<InputEvent> waited = std::exchange(waiting_, {});
  ApplyInOrder(waited);
  ApplyInOrder(events);
  if (touchesActAsMouse_) FollowPrimaryTouch();
  axes_.Advance(unscaledDeltaTime);
}

Vector2 InputState::mouseButtonUpPosition(int button) const {
  return button >= 0 && button < kMouseButtonCount ? mouseUpPositions_[static_cast<std::size_t>(button)]
                                                   : Vector2(0.0f);
}

void InputState::ApplyInOrder(std::span<const InputEvent> events) {
  for (const InputEvent& event : events) {
    // With three clicks in one snapshot, the first is applied and two wait; the next snapshot
    // releases the first, applies the second and holds the third again.
    const bool clickTooSoon = std::holds_alternative<PointerClick>(event) && releaseClickNextFrame_;
    if (waiting_.empty() && !clickTooSoon) {
      Apply(event);
    } else {
      waiting_.push_back(event);
    }
  }
}

void InputState::Apply(const InputEvent& event) {
  std::visit(
      [this](const auto& change) {
        using Change = std::decay_t<decltype(change)>;
        if constexpr (std::is_same_v<Change, ButtonChange>) {
          change.down ? buttons_.Press(change.name) : buttons_.Release(change.name);
        } else if constexpr (std::is_same_v<Change, KeyChange>) {
          if (IsMouseButton(change.key)) mouseFollowsTouch_ = false;
          change.down ? keys_.Press(change.key) : ReleaseKey(change.key);
        } else if constexpr (std::is_same_v<Change, AxisChange>) {
          axes_.SetRaw(change.name, change.value);
        } else if constexpr (std::is_same_v<Change, PointerMove>) {
          mouseFollowsTouch_ = false;
          MoveMouse(change.position);
        } else if constexpr (std::is_same_v<Change, PointerClick>) {
          mouseFollowsTouch_ = false;
          Click(change.position);
        } else if constexpr (std::is_same_v<Change, TouchMove>) {
          touches_.Move(change.fingerId, change.position);
          pointerPosition_ = change.position;
        } else if constexpr (std::is_same_v<Change, TouchEnd>) {
          touches_.End(change.fingerId);
        }
      },
      event);
}

void InputState::Click(Vector2 position) {
  MoveMouse(position);
  keys_.Press(KeyCode::Mouse0);
  releaseClickNextFrame_ = true;
}

bool InputState::IsMouseButton(KeyCode key) {
  const int button = static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0);
  return button >= 0 && button < kMouseButtonCount;
}

void InputState::ReleaseKey(KeyCode key) {
  const int button = static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0);
  // Releasing a button that is not held leaves its recorded position alone.
  if (IsMouseButton(key) && keys_.Held(key)) {
    mouseUpPositions_[static_cast<std::size_t>(button)] = mousePosition_;
  }
  keys_.Release(key);
}

void InputState::MoveMouse(Vector2 position) {
  // Adding up gives the whole way of the frame: moves from (0,0) to (3,0) to (5,0) make (5,0).
  mouseDelta_ += position - mousePosition_;
  mousePosition_ = position;
  pointerPosition_ = position;
}

void InputState::FollowPrimaryTouch() {
  const Touch* primary = touches_.Primary();
  if (primary) {
    mouseFollowsTouch_ = true;
    MoveMouse(primary->position);
    // touchHoldsMouse_ marks a press made here, so the button is pressed once even when another
    // finger takes over, and a real mouse press is not released for want of a touch.
    if (!touchHoldsMouse_) keys_.Press(KeyCode::Mouse0);
    touchHoldsMouse_ = true;
  } else if (touchHoldsMouse_) {
    ReleaseKey(KeyCode::Mouse0);
    touchHoldsMouse_ = false;
  }
}

}  // namespace engine
