/*
 * Samples the engine's input into one static snapshot per frame and offers direct queries beside
 * it. Update runs the samplers in turn, each filling its own part of the snapshot. Since the
 * snapshot is static, all instances write to the same one.
 */
#include "game/input/input_controller.h"

#include "engine/core/log.h"
#include "engine/input/input.h"

namespace SolvaneGames {

using engine::Input;
using engine::KeyCode;

void InputController::Update() {
  CheckActionKeyhelds();
  CheckAxisInputs();
  // Clears the down and up flags of the last frame; the next call samples them afresh. Held flags
  // are not cleared here, just overwritten.
  ResetButtonUpDownStates();
  CheckButtonInputs();
  CheckUIKeydowns();
}

void InputController::CheckActionKeyhelds() const {
  // Both sides and both kinds of key fold into one flag, so readers cannot tell which key was
  // held.
  state().ctrlButtonDown = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl) ||
                           Input::GetKey(KeyCode::LeftCommand) || Input::GetKey(KeyCode::RightCommand);
}

void InputController::CheckAxisInputs() const {
  InputSnapshot& current = state();
  current.leftHorizontalAxis = Input::GetAxis(leftHorizontalAxisName);
  current.leftVerticalAxis = Input::GetAxis(leftVerticalAxisName);
  current.rightHorizontalAxis = Input::GetAxis(rightHorizontalAxisName);
  current.rightVerticalAxis = Input::GetAxis(rightVerticalAxisName);
}

void InputController::ResetButtonUpDownStates() {
  state().buttonDown.fill(false);
  state().buttonUp.fill(false);
}

void InputController::CheckButtonInputs() const {
  InputSnapshot& current = state();
  for (std::size_t i = 0; i < kButtonCount; ++i) {
    // Slot i is filled from the name at index i, so reordering `buttonNames` changes which button
    // the readers of an index get.
    current.buttonDown[i] = Input::GetButtonDown(buttonNames[i]);
    if (debugMode && current.buttonDown[i]) engine::Log::Info("True");
  }
  for (std::size_t i = 0; i < kButtonCount; ++i) current.button[i] = Input::GetButton(buttonNames[i]);
  for (std::size_t i = 0; i < kButtonCount; ++i) current.buttonUp[i] = Input::GetButtonUp(buttonNames[i]);
}

void InputController::CheckUIKeydowns() {
  state().cancelButtonDown = Input::GetButtonDown("Cancel");
  state().submitButtonDown = Input::GetButtonDown("Submit");
}

// These bypass the snapshot, so a caller that runs before this frame's Update can get a newer
// answer here than from the static getters.
bool InputController::GetKeyDown(KeyCode key) { return Input::GetKeyDown(key); }
bool InputController::GetKey(KeyCode key) { return Input::GetKey(key); }
bool InputController::GetKeyUp(KeyCode key) { return Input::GetKeyUp(key); }
bool InputController::GetButtonDown(const std::string& name) { return Input::GetButtonDown(name); }
bool InputController::GetButton(const std::string& name) { return Input::GetButton(name); }
bool InputController::GetButtonUp(const std::string& name) { return Input::GetButtonUp(name); }

}  // namespace SolvaneGames
