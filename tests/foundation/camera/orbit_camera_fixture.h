#pragma once

#include <functional>

#include "engine/fx/camera.h"
#include "engine/fx/virtual_camera.h"
#include "engine/input/input.h"
#include "foundation/camera/uber_camera.h"
#include "foundation/camera/uber_camera_motor.h"
#include "foundation/camera/virtual_camera_shake.h"
#include "tests/foundation/foundation_test.h"

namespace foundation_testing {

using KORVEX::UberCamera::UberCamera;
using KORVEX::UberCamera::UberCameraMotor;

// A player at the origin, a main camera, and orbit-camera rigs that follow the player.
class OrbitCameraTest : public FoundationTest {
 protected:
  OrbitCameraTest() : player(engine::CreateObject("Player")), mainCamera(engine::CreateObject("MainCamera")) {
    player.SetTag("Player");
    mainCamera.SetTag("MainCamera");
    mainCamera.AddComponent<engine::Camera>();
  }

  // Settings go in while the rig is inactive; it comes up at once, its start still to come.
  UberCameraMotor& CreateRig(const std::function<void(UberCameraMotor&)>& setup = {}) {
    engine::SceneObject& rig = engine::CreateObject("OrbitCamera");
    rig.SetActive(false);
    rig.AddComponent<engine::VirtualCamera>();
    rig.AddComponent<KORVEX::VirtualCameraShake>();
    rig.AddComponent<UberCamera>();
    auto& motor = rig.AddComponent<UberCameraMotor>();
    motor.target._focusTarget = player.transform();
    motor._audioListenerToTarget = false;
    if (setup) setup(motor);
    rig.SetActive(true);
    return motor;
  }

  static void HoldAxis(const char* name, float value) { engine::Input::Feed().SetAxis(name, value); }

  engine::SceneObject& player;
  engine::SceneObject& mainCamera;
};

}  // namespace foundation_testing
