/*
 * Passes player input to the orbit camera's motor and switches camera modes through a shared
 * event. The three update callbacks all call ReadInput, which goes on only for the one chosen in
 * _inputUpdate, so the axes are read at one point in the loop. AutoOrbit and LockOrbit raise the
 * static event instead of setting fields, so a call on one component changes the mode of every
 * enabled one.
 */
#include "foundation/camera/uber_camera.h"

#include "engine/input/input.h"
#include "foundation/camera/uber_camera_motor.h"

namespace KORVEX::UberCamera {

namespace {

bool ReadsInput(UberCamera::CameraBehavior mode) {
  using Mode = UberCamera::CameraBehavior;
  return mode == Mode::ThirdPerson || mode == Mode::TPAutoOrbit || mode == Mode::TPLocked;
}

}  // namespace

void UberCamera::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("LockOrbit", &UberCamera::LockOrbit);
  // A message carries one argument, not the two floats of an override: sent by name it orbits
  // without one, as LockOrbit locks.
  table.RegisterMessage("AutoOrbit", &UberCamera::AutoOrbitWithoutOverride);
}

void UberCamera::AutoOrbit(engine::Vector2 override) { changeCameraMode.Raise(CameraBehavior::TPAutoOrbit, override); }

void UberCamera::AutoOrbitWithoutOverride() { AutoOrbit(engine::Vector2(0.0f, 0.0f)); }

void UberCamera::LockOrbit() { changeCameraMode.Raise(CameraBehavior::TPLocked, engine::Vector2(0.0f, 0.0f)); }

void UberCamera::OnChangeCameraMode(CameraBehavior mode, engine::Vector2 override) {
  // Both values are only stored here; ReadInput looks at the mode on its next call.
  _inputOverride = override;
  _cameraBehavior = mode;
}

void UberCamera::OnEnable() { changeCameraMode.Add(*this, &UberCamera::OnChangeCameraMode); }

// Pairs with the Add in OnEnable, so a disabled camera keeps its mode when the event is raised.
void UberCamera::OnDisable() { changeCameraMode.Remove(*this, &UberCamera::OnChangeCameraMode); }

// ReadInput uses the motor without testing it, so an UberCameraMotor must sit on the same object.
void UberCamera::Start() { _motor = GetComponent<UberCameraMotor>(); }

void UberCamera::FixedUpdate() { ReadInput(UpdateFunction::EachFixedStep); }

void UberCamera::Update() { ReadInput(UpdateFunction::EachFrame); }

void UberCamera::LateUpdate() { ReadInput(UpdateFunction::LateInFrame); }

void UberCamera::ReadInput(UpdateFunction now) {
  // Returning here writes nothing, so the motor keeps the input it was last given.
  if (now != _inputUpdate || !ReadsInput(_cameraBehavior)) return;
  if (!_controllerAxisHorizontal.empty()) _workVec2.x = engine::Input::GetAxis(_controllerAxisHorizontal);
  if (!_controllerAxisVertical.empty()) _workVec2.y = engine::Input::GetAxis(_controllerAxisVertical);
  _motor->SetControllerAxisInput(_workVec2.x, _workVec2.y);
  if (!_mouseAxisHorizontal.empty()) _workVec2.x = engine::Input::GetAxis(_mouseAxisHorizontal);
  if (!_mouseAxisVertical.empty()) _workVec2.y = engine::Input::GetAxis(_mouseAxisVertical);
  if (!_cameraAxisZoom.empty()) _motor->SetCameraZoomInput(engine::Input::GetAxis(_cameraAxisZoom));
  _motor->SetMouseAxisInput(_workVec2.x, _workVec2.y);
}

}  // namespace KORVEX::UberCamera
