#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace KORVEX::UberCamera {

class UberCameraMotor;

// Where the input component reads its axes.
enum class UpdateFunction { EachFixedStep = 0, LateInFrame = 1, EachFrame = 2 };

// The input side of the orbit camera: reads named axes and hands them to the motor on its object.
// Only the three third-person modes read input; the other two read nothing. The modes are stored
// and change nothing else.
class UberCamera : public engine::Behaviour {
  ENGINE_COMPONENT(UberCamera)

 public:
  enum class CameraBehavior { FirstPerson = 0, Fixed = 1, ThirdPerson = 2, TPAutoOrbit = 3, TPLocked = 4 };

  class EventShakeCamera : public engine::Event<float, float> {};
  class EventChangeCameraMode : public engine::Event<CameraBehavior, engine::Vector2> {};

  // Intensity, then time in seconds.
  static inline EventShakeCamera shakeCamera;
  // Mode, then override.
  static inline EventChangeCameraMode changeCameraMode;

  CameraBehavior _cameraBehavior = CameraBehavior::ThirdPerson;
  UpdateFunction _inputUpdate = UpdateFunction::EachFrame;
  engine::Vector2 _inputOverride{0.0f, 0.0f};
  // An empty name switches that axis off.
  std::string _controllerAxisHorizontal = "RightstickHorizontal";
  std::string _controllerAxisVertical = "RightstickVertical";
  std::string _cameraAxisZoom = "CameraZoom";
  std::string _mouseAxisHorizontal = "Mouse X";
  std::string _mouseAxisVertical = "Mouse Y";

  bool isActive() const { return _isActive; }
  void SetIsActive(bool active) { _isActive = active; }
  // Found once before the first frame.
  engine::Ref<UberCameraMotor> motor() const { return _motor; }

  void AutoOrbit(engine::Vector2 override);
  void AutoOrbitWithoutOverride();
  void LockOrbit();
  void OnChangeCameraMode(CameraBehavior mode, engine::Vector2 override);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);
  void ReadInput(UpdateFunction now);

  bool _isActive = true;
  engine::Ref<UberCameraMotor> _motor;
  engine::Vector2 _workVec2{0.0f, 0.0f};
};

}  // namespace KORVEX::UberCamera
