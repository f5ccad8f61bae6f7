#pragma once

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"
#include "foundation/kit/ranged_value.h"

namespace KORVEX::UberCamera {

// How input moves the orbit angles toward the angles plus the input.
enum class TransitionMethod { Lerp = 0, Slerp = 1, SmoothDamp = 2, Raw = 3 };

// The motor's settings, grouped as a scene shows them.
struct OrbitControls {
  // Of the adjusted pitch and yaw.
  engine::Vector2 _deadzone{0.019f, 0.019f};
  // x scales the pitch input, y the yaw input.
  engine::Vector2 _controllerSensitivity{1.0f, 1.0f};
  bool _invertXAxis = false;
  bool _invertYAxis = true;
  engine::Vector2 _mouseSensitivity{1.0f, 1.0f};
};

struct OrbitTarget {
  engine::Ref<engine::Transform> _focusTarget;
  // Along the target's own right, up and forward axes.
  engine::Vector3 _focusOffset{0.0f, 1.2f, 0.5f};
  float _focusRadius = 1.0f;
  // The share of the gap to the target closed per second, 0..1.
  float _focusCenteringSpeed = 0.96f;
};

struct OrbitMotion {
  bool _alignToTargetOnStart = true;
  // Pitch limits in degrees.
  RangedFloat _verticalAngleRange{-80.0f, 80.0f};
  // For the game controller.
  TransitionMethod _transitionMethod = TransitionMethod::SmoothDamp;
  float _orbitSpeed = 90.0f;
  float _orbitSmoothTime = 1.0f;
  // For the keyboard and pointer.
  TransitionMethod _transitionMethodMouse = TransitionMethod::SmoothDamp;
  float _orbitSpeedMouse = 3.0f;
  float _orbitSmoothTimeMouse = 0.5f;
};

struct OrbitZoom {
  bool _invertZoomAxis = true;
  float _targetDistance = 5.0f;
  RangedFloat _distanceRange{2.0f, 10.0f};
  float _zoomSpeed = 1.0f;
  float _zoomSmoothTime = 0.5f;
};

// Held for scenes; the motor's update reads none of them.
struct UnreadLensSettings {
  float _fieldOfView = 64.0f;
  engine::Vector2 _clippingPlanes{0.1f, 1000.0f};
  float _depth = 0.0f;
  bool _useVariableSensitivity = true;
  engine::Vector2 _startingAngle{0.0f, 0.0f};
  engine::Vector2 _currentAngle{0.0f, 0.0f};
  bool _autoAlign = false;
  float _alignDelay = 5.0f;
  float _alignSmoothRange = 45.0f;
};

}  // namespace KORVEX::UberCamera
