/*
 * Declares components that add no methods, so attaching one changes nothing by itself. Two are
 * bare types that other code can look for on an object; the third holds public settings and state
 * with starting values, and nothing here keeps those fields consistent with each other.
 */
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"
#include "engine/physics/rigidbody.h"
#include "foundation/camera/uber_camera.h"

// Components that scene content carries without behaviour of their own.

// Marks a trigger object for the targeting; it answers no contact.
class CollisionForwarder : public engine::Behaviour {
  ENGINE_COMPONENT(CollisionForwarder)
};

class ParticleDamage : public engine::Behaviour {
  ENGINE_COMPONENT(ParticleDamage)
};

// The settings of a vehicle camera.
class Uber_CarCamera : public engine::Behaviour {
  ENGINE_COMPONENT(Uber_CarCamera)

 public:
  // The written-out numbers keep each mode's value the same if the names are reordered.
  enum class CameraMode { Top = 0, TPS = 1, FPS = 2 };

  CameraMode cameraMode = CameraMode::Top;
  engine::Ref<engine::SceneObject> audioListener;
  int cameraSwitchCount = 0;
  float targetFieldOfView = 50.0f;
  // Each mode has a pair of values, and by default the Mobile one is the smaller: 48 and 35, 55
  // and 45, 65 and 50.
  float topFOV = 48.0f;
  float topFOVMobile = 35.0f;
  float tpsFOV = 55.0f;
  float tpsFOVMobile = 45.0f;
  float fpsFOV = 65.0f;
  float fpsFOVMobile = 50.0f;
  // Empty until assigned, like the other references here, so readers must test before use.
  engine::Ref<engine::Transform> playerCar;
  engine::Ref<engine::Rigidbody> playerRigid;
  bool gameover = false;
  engine::Ref<KORVEX::UberCamera::UberCamera> uberCamera;
  engine::Vector3 targetPosition{0.0f, 0.0f, 50.0f};
  engine::Vector3 pastFollowerPosition{0.0f};
  engine::Vector3 pastTargetPosition{0.0f};
  float distance = 8.0f;
  float height = 8.5f;
  float rotation = 30.0f;
  float currentT = 0.0f;
  float oldT = 0.0f;
  float speed = 0.0f;
  float maxShakeAmount = 0.00025f;
  engine::Ref<engine::SceneObject> mirrors;
};
