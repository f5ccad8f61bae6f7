/*
 * Applies a lock mode and the matching visibility to the cursor, and turns a button's clicks into
 * the camera's view-change event, so the button needs no reference to a camera.
 */
#include "game/player/view_controls.h"

#include "foundation/events/game_events.h"

void MouseCursorHandler::SetCursorLockState() {
  engine::Cursor::SetLockState(cursorLockMode);
  engine::Cursor::SetVisible(cursorLockMode != engine::CursorLockMode::Locked);
}

void ToggleViewButton::Start() {
  targetButton_ = GetComponent<engine::Button>();
  if (targetButton_) targetButton_->onClick.AddListener(*this, &ToggleViewButton::OnNextTargetButtonDown);
}

void ToggleViewButton::OnNextTargetButtonDown() { SolvaneGames::Events::GameEvents::Camera::changeView.Raise(); }
