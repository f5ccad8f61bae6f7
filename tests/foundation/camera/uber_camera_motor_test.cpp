#include <cmath>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/fx/camera_brain.h"
#include "engine/physics/box_collider.h"
#include "tests/foundation/camera/orbit_camera_fixture.h"

namespace foundation_testing {
namespace {

using KORVEX::UberCamera::TransitionMethod;
using KORVEX::UberCamera::UpdateMethod;

// The raw controller step is input × sensitivity × speed × speed × frame time: a full stick
// turns 90 degrees a second with this sensitivity.
void RawControllerOrbit(UberCameraMotor& motor) {
  motor.orbit._transitionMethod = TransitionMethod::Raw;
  motor.controls._controllerSensitivity = {1.0f / 90.0f, 1.0f / 90.0f};
}

// Level pitch, looking down -z, so the camera sits behind the focus along +z.
void LevelOrbit(UberCameraMotor& motor) { motor.orbit._verticalAngleRange = {0.0f, 0.0f}; }

TEST_F(OrbitCameraTest, PitchStopsAtItsLimitAndYawWrapsOnceIntoTheCircle) {
  auto& motor = CreateRig(RawControllerOrbit);
  runtime.Step();
  EXPECT_NEAR(motor.orbitAngle().x, 15.0f, 1e-4f) << "the start angles";
  EXPECT_NEAR(motor.orbitAngle().y, 180.0f, 1e-4f);
  // Pitch input is inverted by default: the stick down raises the pitch, 90 degrees a second.
  HoldAxis("RightstickVertical", -1.0f);
  HoldAxis("RightstickHorizontal", 1.0f);
  runtime.AdvanceSeconds(2.1);
  EXPECT_FLOAT_EQ(motor.orbitAngle().x, 80.0f);
  const float yaw = motor.orbitAngle().y;
  EXPECT_GE(yaw, 0.0f);
  EXPECT_NEAR(yaw, 180.0f + 90.0f * 2.1f - 360.0f, 1.6f);
  const engine::Vector3 euler = motor.transform().eulerAngles();
  EXPECT_NEAR(euler.x, 80.0f, 1e-3f);
  EXPECT_NEAR(euler.y, yaw, 1.6f) << "the rotation is built before the wrap, from the same angle";
}

TEST_F(OrbitCameraTest, InputInsideTheDeadZoneIsDroppedAndLeavesTheLastInputTime) {
  auto& motor = CreateRig();
  runtime.Step();
  // The pointer speed of 3 turns these into an adjusted (0.01, 0.01).
  HoldAxis("Mouse X", 0.01f / 3.0f);
  HoldAxis("Mouse Y", -0.01f / 3.0f);
  runtime.StepFrames(30);
  EXPECT_FLOAT_EQ(motor.lastInputTime(), -1.0f);
  EXPECT_NEAR(motor.orbitAngle().y, 180.0f, 1e-4f);
  HoldAxis("Mouse X", 0.1f);
  runtime.Step();
  EXPECT_GT(motor.lastInputTime(), 0.0f) << "outside the dead zone";
}

TEST_F(OrbitCameraTest, ZoomMovesTheWantedDistanceWithinItsRangeAndTheCameraGlidesThere) {
  auto& motor = CreateRig();
  runtime.Step();
  const float first = motor.lastDistance();
  EXPECT_NEAR(first, 5.0f / 60.0f / 0.5f, 1e-5f) << "from the focus point, by frame time / 0.5 of the gap";
  HoldAxis("CameraZoom", 1.0f);
  runtime.Step();
  HoldAxis("CameraZoom", 0.0f);
  runtime.Step();
  EXPECT_FLOAT_EQ(motor.targetDistance(), 4.0f) << "zoom input is inverted by default";
  motor.SetDistance(15.0f);
  runtime.Step();
  EXPECT_FLOAT_EQ(motor.targetDistance(), 10.0f);
  const float before = motor.lastDistance();
  runtime.Step();
  EXPECT_NEAR(motor.lastDistance(), before + (10.0f - before) / 30.0f, 1e-4f);
  runtime.AdvanceSeconds(10.0);
  EXPECT_NEAR(motor.lastDistance(), 10.0f, 1e-3f);
}

TEST_F(OrbitCameraTest, AWallPullsTheCameraInAndOneInsideTheBufferLeavesItAtTheFocusPoint) {
  struct Case {
    const char* label;
    float wallFront;  // z of the face toward the focus, which is at z = 0.5
    float cameraZ;
  };
  // Pulled in to the hit distance less the near clip distance (0.3) and the buffer (0.5).
  const Case cases[] = {{"a wall behind the camera", 3.0f, 0.5f + (3.0f - 0.5f) - 0.8f},
                        {"a wall closer than the buffer", 0.8f, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    engine::SceneObject& wall = engine::CreateObject("Wall");
    wall.transform().SetPosition({0.0f, 0.0f, c.wallFront + 0.1f});
    wall.AddComponent<engine::BoxCollider>().SetSize({20.0f, 20.0f, 0.2f});
    auto& motor = CreateRig(LevelOrbit);
    runtime.AdvanceSeconds(3.0);
    const engine::Vector3 placed = motor.transform().position();
    EXPECT_NEAR(placed.z, c.cameraZ, 1e-3f);
    EXPECT_NEAR(placed.y, 1.2f, 1e-4f);
    engine::Destroy(wall);
    engine::Destroy(motor.sceneObject());
    runtime.Step();
  }
}

}  // namespace
}  // namespace foundation_testing
