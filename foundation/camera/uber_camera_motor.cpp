/*
 * Places an orbiting camera once per update, in the callback chosen by _updateMethod. Stored input
 * becomes a pitch and yaw step, the focus point trails the target, the angles and the wanted
 * distance are brought up to date, and the camera is then put behind the focus point, nearer if a
 * box cast hits. The steps share member state and must run in that order, since each uses what the
 * earlier ones wrote. Explosions reach the shake component by a separate path, through the static
 * shake event on UberCamera.
 */
#include "foundation/camera/uber_camera_motor.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <numbers>

#include "engine/audio/audio_listener.h"
#include "engine/core/find.h"
#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "engine/math/vector_math.h"
#include "engine/physics/physics.h"
#include "foundation/camera/uber_camera.h"

namespace KORVEX::UberCamera {

namespace {

constexpr float kGoldenRatio = 1.618f;

// The size of the camera's near clip plane, with no depth.
engine::Vector3 NearPlaneHalfExtents(const engine::Camera& camera) {
  // Half the vertical field of view gives the height: near 0.1 and 60 degrees make 0.1 × tan(30°),
  // about 0.058, and the aspect ratio widens that for x.
  const float halfHeight =
      camera.nearClipPlane() * std::tan(camera.fieldOfView() * 0.5f * std::numbers::pi_v<float> / 180.0f);
  return {halfHeight * camera.aspect(), halfHeight, 0.0f};
}

}  // namespace

void UberCameraMotor::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("ZoomIn", &UberCameraMotor::ZoomIn);
  table.RegisterMessage("ZoomOut", &UberCameraMotor::ZoomOut);
  table.RegisterMessage("SetCameraZoomInput", &UberCameraMotor::SetCameraZoomInput);
  table.RegisterMessage("SetDistance", &UberCameraMotor::SetDistance);
}

engine::Vector3 UberCameraMotor::FocusPosition() const {
  const engine::Transform& focus = *target._focusTarget;
  const engine::Vector3& offset = target._focusOffset;
  return focus.position() + focus.right() * offset.x + focus.up() * offset.y + focus.forward() * offset.z;
}

bool UberCameraMotor::cutsceneIsActive() const {
  if (!brain_ || !virtualCamera_) return false;
  const engine::Ref<engine::VirtualCamera> live = brain_->activeVirtualCamera();
  // Only a strictly higher priority counts, so the rig's own camera being live is no cut scene.
  return live && live->priority > virtualCamera_->priority;
}

void UberCameraMotor::EffectShakeCamera(const engine::Transform& source, float blastForce, float effectRadius,
                                        float duration, float globalCameraShakeModifier) {
  // The radius cancels out, leaving 1 / (π × 1.618), about 0.197. Proximity falls below that
  // beyond roughly 5.08 radii, so a radius of 10 shakes the camera up to about 51 units away. The
  // radius must not be zero.
  const float threshold = effectRadius / (effectRadius * std::numbers::pi_v<float> * kGoldenRatio);
  const engine::Ref<engine::Camera> camera = engine::Camera::main();
  float proximity = effectRadius / glm::distance(source.position(), camera->transform().position());
  if (proximity < threshold) proximity = 0.0f;
  float force = (blastForce / globalCameraShakeModifier) * proximity;
  if (force < threshold) force = 0.0f;
  const float base = std::fabs(duration / kGoldenRatio);
  // Inside the radius proximity exceeds 1, so the force keeps growing while the time stops at
  // base. A duration of 3.236 gives a base of 2: proximity 0.8 shakes for 1.6 seconds, and 0.25
  // gives 0.5, which is raised to 1.
  float time = std::min(base * proximity, base);
  if (time > 0.0f && time < 1.0f) time = 1.0f;
  if (force > 0.0f && time > 0.0f) UberCamera::shakeCamera.Raise(force, time);
}

void UberCameraMotor::SetControllerAxisInput(float x, float y) {
  // Squares the input but keeps its sign, for finer control near the centre: -0.5 becomes -0.25,
  // while 1 stays 1.
  controllerInput_ = {x * std::fabs(x), y * std::fabs(y)};
}

void UberCameraMotor::SetMouseAxisInput(float x, float y) { mouseInput_ = {x, y}; }

void UberCameraMotor::Shake(float intensity, float time) { shake_->ShakeCamera(intensity, time); }

void UberCameraMotor::Start() {
  // Starting on the target keeps the first update from trailing in from the world origin.
  _focusPoint = FocusPosition();
  transform().SetLocalRotation(engine::FromEuler(_orbitAngle.x, _orbitAngle.y, 0.0f));
  mainCamera_ = engine::Camera::main();
  cameraInput_ = GetComponent<UberCamera>();
  brain_ = engine::FindObjectOfType<engine::CameraBrain>();
  shake_ = GetComponent<VirtualCameraShake>();
  virtualCamera_ = GetComponent<engine::VirtualCamera>();
  // Saved before the first update, because UpdateCamera writes this mask back to the camera
  // whenever no cut scene is live.
  if (mainCamera_) defaultLayerMask = mainCamera_->cullingMask;
  if (_audioListenerToTarget) MoveAudioListener();
  if (orbit._alignToTargetOnStart) {
    _cameraPosition = transform().position();
    // Read back in world space after the local rotation was set, so a rotated parent is included
    // in the starting angles.
    const engine::Vector3 euler = transform().eulerAngles();
    _orbitAngle = {euler.x, euler.y};
  }
}

void UberCameraMotor::MoveAudioListener() {
  // The rig's own listener goes first, so moving it does not leave a second one behind.
  if (const engine::Ref<engine::AudioListener> own = GetComponent<engine::AudioListener>()) engine::Destroy(own);
  const engine::Ref<engine::Transform> to = _audioListenerTransform ? _audioListenerTransform : target._focusTarget;
  to->sceneObject().AddComponent<engine::AudioListener>();
}

void UberCameraMotor::OnEnable() {
  if (mainCamera_) halfExtends_ = NearPlaneHalfExtents(*mainCamera_);
  UberCamera::shakeCamera.Add(*this, &UberCameraMotor::Shake);
}

void UberCameraMotor::OnDisable() { UberCamera::shakeCamera.Remove(*this, &UberCameraMotor::Shake); }

void UberCameraMotor::FixedUpdate() { UpdateAt(UpdateMethod::EachFixedStep); }

void UberCameraMotor::Update() { UpdateAt(UpdateMethod::EachFrame); }

void UberCameraMotor::LateUpdate() { UpdateAt(UpdateMethod::LateInFrame); }

void UberCameraMotor::UpdateAt(UpdateMethod now) {
  if (now == _updateMethod) UpdateCamera();
}

void UberCameraMotor::UpdateCamera() {
  // Returning early leaves the angles, focus point and distance as they were, and the orbit
  // resumes from them after the cut scene.
  if (cutsceneIsActive()) {
    if (mainCamera_) mainCamera_->cullingMask = _cutsceneLayerMask;
    return;
  }
  if (mainCamera_) mainCamera_->cullingMask = defaultLayerMask;
  const float frameTime = engine::Time::deltaTime();
  ReadAdjustedInput();
  FollowFocus(frameTime);
  Orbit(frameTime);
  Zoom();
  PlaceCamera();
  const float k = zoom._zoomSmoothTime < 1.0f ? frameTime / zoom._zoomSmoothTime : frameTime * zoom._zoomSmoothTime;
  // Eased after placing, so the new distance shows on the next update. With a smooth time of 0.5
  // and a frame of 0.02, k is 0.04 and a gap of 5 closes by 0.2. The clamp stops a long frame from
  // overshooting.
  _lastDistance += (zoom._targetDistance - _lastDistance) * std::clamp(k, 0.0f, 1.0f);
}

void UberCameraMotor::ReadAdjustedInput() {
  const float ySign = controls._invertYAxis ? -1.0f : 1.0f;
  const float xSign = controls._invertXAxis ? -1.0f : 1.0f;
  const float pitch = ySign * (mouseInput_.y * controls._mouseSensitivity.x * orbit._orbitSpeedMouse +
                               controllerInput_.y * controls._controllerSensitivity.x * orbit._orbitSpeed);
  const float yaw = xSign * (mouseInput_.x * controls._mouseSensitivity.y * orbit._orbitSpeedMouse +
                             controllerInput_.x * controls._controllerSensitivity.y * orbit._orbitSpeed);
  const engine::Vector2& dead = controls._deadzone;
  // Both axes must be inside the dead zone to be dropped; a yaw of 0.5 lets a pitch of 0.01
  // through as well. The test comes after sensitivity and speed are applied, so changing those
  // changes how much raw input is ignored.
  if (-dead.x <= pitch && pitch <= dead.x && -dead.y <= yaw && yaw <= dead.y) {
    _adjustedInput = {0.0f, 0.0f};
    return;
  }
  _adjustedInput = {pitch, yaw};
  _lastInputTime = engine::Time::realtimeSinceStartup();
}

void UberCameraMotor::FollowFocus(float frameTime) {
  const engine::Vector3 focus = FocusPosition();
  _previousFocusPosition = focus;
  const float gap = glm::distance(focus, _focusPoint);
  float t = 1.0f;
  // Here t is the share of the gap that remains. At a centering speed of 0.96, 0.04 is left after
  // one second and 0.2 after half; two half seconds give 0.2 × 0.2 = 0.04, so the frame rate does
  // not matter.
  if (gap > 0.01f && target._focusCenteringSpeed > 0.0f) t = std::pow(1.0f - target._focusCenteringSpeed, frameTime);
  // Keeps the point within the radius: a gap of 4 with a radius of 1 limits t to 0.25, which
  // leaves it 1 away.
  if (gap > target._focusRadius) t = std::min(t, target._focusRadius / gap);
  _focusPoint = focus + (_focusPoint - focus) * std::clamp(t, 0.0f, 1.0f);
}

void UberCameraMotor::Orbit(float frameTime) {
  if (glm::dot(_adjustedInput, _adjustedInput) >= 1e-10f) {
    const bool controller = _activeControllerType == ControllerType::GameController;
    const TransitionMethod method = controller ? orbit._transitionMethod : orbit._transitionMethodMouse;
    const float speed = controller ? orbit._orbitSpeed : orbit._orbitSpeedMouse;
    const float smoothTime = controller ? orbit._orbitSmoothTime : orbit._orbitSmoothTimeMouse;
    const engine::Vector3 current(_orbitAngle, 0.0f);
    // The goal is rebuilt from the current angles on each update, so it moves along with them for
    // as long as input lasts.
    const engine::Vector3 goal = current + engine::Vector3(_adjustedInput, 0.0f);
    switch (method) {
      case TransitionMethod::Lerp:
        // At a frame of 0.02, a speed of 3 applies 0.06 of the input, while 90 gives 1.8 and is
        // clamped to the whole of it.
        _orbitAngle += _adjustedInput * std::clamp(frameTime * speed, 0.0f, 1.0f);
        break;
      case TransitionMethod::Slerp:
        _orbitAngle = engine::Vector2(engine::Slerp(current, goal, frameTime * speed));
        break;
      case TransitionMethod::SmoothDamp:
        // _orbitSmoothVelocity carries the speed from one update to the next, so it has to be a
        // member.
        _orbitAngle = engine::Vector2(engine::SmoothDamp(current, goal, _orbitSmoothVelocity, smoothTime,
                                                         std::numeric_limits<float>::infinity(), frameTime));
        break;
      case TransitionMethod::Raw:
        _orbitAngle += controller ? _adjustedInput * speed * frameTime : _adjustedInput * orbit._orbitSpeedMouse;
        break;
    }
  }
  // Clamped even without input and before the rotation is built, so the view never passes the
  // pitch limits.
  _orbitAngle.x = std::clamp(_orbitAngle.x, orbit._verticalAngleRange.min, orbit._verticalAngleRange.max);
  _lookRotation = engine::FromEuler(_orbitAngle.x, _orbitAngle.y, 0.0f);
  // Wrapping keeps the yaw from growing without end. -10 becomes 350, the same direction, so the
  // rotation built above still matches.
  if (_orbitAngle.y < 0.0f) {
    _orbitAngle.y += 360.0f;
  } else if (_orbitAngle.y > 360.0f) {
    _orbitAngle.y -= 360.0f;
  }
}

void UberCameraMotor::Zoom() {
  if (_zoomInput != 0.0f) {
    _zoomInput *= zoom._invertZoomAxis ? -zoom._zoomSpeed : zoom._zoomSpeed;
    zoom._targetDistance += _zoomInput;
  }
  // Limits the wanted distance only; _lastDistance eases toward it and can be outside the range
  // meanwhile, as it is when it starts from 0.
  zoom._targetDistance = std::clamp(zoom._targetDistance, zoom._distanceRange.min, zoom._distanceRange.max);
}

// A hit pulls the camera in to the hit distance less the near clip distance and the buffer, but
// never past the focus point toward the target's far side.
void UberCameraMotor::PlaceCamera() {
  const engine::Vector3 look = _lookRotation * engine::Vector3(0.0f, 0.0f, 1.0f);
  _cameraPosition = _focusPoint - look * _lastDistance;
  const float near = mainCamera_ ? mainCamera_->nearClipPlane() : 0.0f;
  // The cast starts at the target's present focus position, not at the trailing point, and ends at
  // the near plane, the closest the camera draws.
  const engine::Vector3 from = FocusPosition();
  const engine::Vector3 to = _cameraPosition + look * near;
  const float reach = glm::distance(from, to);
  engine::PhysicsHit hit;
  // Testing reach first avoids dividing by zero when the two ends coincide.
  if (reach > 0.0f && engine::Physics::BoxCast(from, halfExtends_, (to - from) / reach, hit, _lookRotation, reach,
                                               _collisionLayerMask)) {
    // A hit at 3 with near 0.1 and a buffer of 0.5 leaves 2.4; a hit at 0.4 leaves 0, at the focus
    // point. _lastDistance is not touched, so the camera returns to it as soon as the way is
    // clear.
    const float distance = std::max(hit.distance - (near + _collisionBufferRadius), 0.0f);
    _cameraPosition = _focusPoint - look * distance;
  }
  transform().SetPosition(_cameraPosition);
  transform().SetRotation(_lookRotation);
}

}  // namespace KORVEX::UberCamera
