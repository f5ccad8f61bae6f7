#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/fx/camera.h"
#include "engine/fx/camera_brain.h"
#include "engine/fx/virtual_camera.h"
#include "engine/math/vector.h"
#include "foundation/camera/orbit_settings.h"
#include "foundation/camera/virtual_camera_shake.h"
#include "foundation/kit/ranged_value.h"
#include "game/input/input_controller.h"

namespace KORVEX::UberCamera {

class UberCamera;

// When the motor updates.
enum class UpdateMethod { EachFrame = 0, LateInFrame = 1, EachFixedStep = 2 };

// The orbit camera's motor: turns the input into pitch and yaw around a focus point that trails
// its target, zooms between limits, pulls in against what its box cast hits, and places its own
// object (which the rig's virtual camera follows). While a rig camera of higher priority is live
// it only switches the main camera to the cut-scene culling mask.
//
// The scene gives it a focus target, a main camera, the input component, a VirtualCameraShake
// and a virtual camera on its object. The collision box takes the size of the main camera's near
// plane on each enable after the first frame; until then it is a ray.
class UberCameraMotor : public engine::Behaviour {
  ENGINE_COMPONENT(UberCameraMotor)

 public:
  using ControllerType = SolvaneGames::InputController::ControllerType;

  UpdateMethod _updateMethod = UpdateMethod::LateInFrame;
  std::int32_t _cutsceneLayerMask = 0;
  // Taken from the main camera before the first frame.
  std::int32_t defaultLayerMask = 0;
  OrbitControls controls;
  OrbitTarget target;
  bool _audioListenerToTarget = true;
  // Where the listener goes; unset means the focus target.
  engine::Ref<engine::Transform> _audioListenerTransform;
  std::int32_t _collisionLayerMask = 1;
  float _collisionBufferRadius = 0.5f;
  OrbitMotion orbit;
  OrbitZoom zoom;
  UnreadLensSettings lens;

  // Written by the input component; the motor uses whatever was last written.
  engine::Vector2 controllerInput() const { return controllerInput_; }
  engine::Vector2 mouseInput() const { return mouseInput_; }
  engine::Vector2 orbitAngle() const { return _orbitAngle; }
  float lastDistance() const { return _lastDistance; }
  float targetDistance() const { return zoom._targetDistance; }
  engine::Vector3 focusPoint() const { return _focusPoint; }
  float lastInputTime() const { return _lastInputTime; }
  engine::Vector3 halfExtends() const { return halfExtends_; }
  engine::Ref<engine::Transform> focusTarget() const { return target._focusTarget; }
  engine::Ref<UberCamera> cameraInput() const { return cameraInput_; }
  engine::Ref<engine::CameraBrain> brain() const { return brain_; }
  std::int32_t cutsceneLayerMask() const { return _cutsceneLayerMask; }
  bool cutsceneIsActive() const;
  ControllerType activeControllerType() const { return _activeControllerType; }

  // The target's position moved along its own axes by the focus offset.
  engine::Vector3 FocusPosition() const;

  // Turns an explosion near the main camera into a shake request on UberCamera::shakeCamera.
  static void EffectShakeCamera(const engine::Transform& source, float blastForce, float effectRadius, float duration,
                                float globalCameraShakeModifier);

  void SetControllerAxisInput(float x, float y);
  void SetMouseAxisInput(float x, float y);
  void SetCameraZoomInput(float value) { _zoomInput = value; }
  void ZoomIn() { _zoomInput += zoom._zoomSpeed; }
  void ZoomOut() { _zoomInput -= zoom._zoomSpeed; }
  void SetFocusTarget(const engine::Ref<engine::Transform>& focus) { target._focusTarget = focus; }
  // Clamped to the distance range by the next update.
  void SetDistance(float value) { zoom._targetDistance = value; }
  void SetActiveControlType(ControllerType type) { _activeControllerType = type; }
  void Shake(float intensity, float time);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);
  void UpdateAt(UpdateMethod now);
  void UpdateCamera();
  void ReadAdjustedInput();
  void FollowFocus(float frameTime);
  void Orbit(float frameTime);
  void Zoom();
  void PlaceCamera();
  void MoveAudioListener();

  engine::Vector2 controllerInput_{0.0f, 0.0f};
  engine::Vector2 mouseInput_{0.0f, 0.0f};
  float _zoomInput = 0.0f;
  engine::Vector2 _adjustedInput{0.0f, 0.0f};
  engine::Vector2 _orbitAngle{15.0f, 180.0f};
  engine::Vector3 _orbitSmoothVelocity{0.0f, 0.0f, 0.0f};
  float _lastInputTime = -1.0f;
  engine::Vector3 _focusPoint{0.0f, 0.0f, 0.0f};
  engine::Vector3 _previousFocusPosition{0.0f, 0.0f, 0.0f};
  engine::Vector3 _cameraPosition{0.0f, 0.0f, 0.0f};
  engine::Quaternion _lookRotation{1.0f, 0.0f, 0.0f, 0.0f};
  float _lastDistance = 0.0f;
  engine::Vector3 halfExtends_{0.0f, 0.0f, 0.0f};
  ControllerType _activeControllerType = ControllerType::GameController;
  engine::Ref<engine::Camera> mainCamera_;
  engine::Ref<UberCamera> cameraInput_;
  engine::Ref<engine::CameraBrain> brain_;
  engine::Ref<engine::VirtualCamera> virtualCamera_;
  engine::Ref<VirtualCameraShake> shake_;
};

}  // namespace KORVEX::UberCamera
