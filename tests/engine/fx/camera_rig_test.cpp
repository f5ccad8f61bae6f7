/*
 * A brain on the main camera's object picks one of several virtual cameras and copies its position
 * and lens to the real camera when the runtime steps. The fixture builds that camera, and each
 * test adds shots with their own priorities and positions. Changes to a shot are checked after the
 * next step, and noise and impulses are measured as offsets from the shot's position.
 */
#include <gtest/gtest.h>

#include "engine/core/instantiate.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/fx/camera.h"
#include "engine/fx/camera_brain.h"
#include "engine/fx/impulse_source.h"
#include "engine/fx/virtual_camera.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

class CameraRigTest : public test_support::EngineTest {
 protected:
  CameraRigTest() {
    // An eighth of a second is exact in binary, so a few steps add up to the impulse's half second
    // without rounding.
    runtime.SetFrameStep(0.125);
    SceneObject& eye = CreateObject("Main Camera");
    camera = &eye.AddComponent<Camera>();
    brain = &eye.AddComponent<CameraBrain>();
  }

  VirtualCamera& Shot(std::string name, int priority, Vector3 position) {
    SceneObject& object = CreateObject(std::move(name));
    object.transform().SetPosition(position);
    VirtualCamera& shot = object.AddComponent<VirtualCamera>();
    shot.priority = priority;
    return shot;
  }
  Camera* camera;
  CameraBrain* brain;
};

TEST_F(CameraRigTest, BrainGoesLiveOnTheHighestPriorityAndMovesItsCamera) {
  VirtualCamera& table = Shot("Table", 10, {0, 5, -5});
  VirtualCamera& cutScene = Shot("CutScene", 20, {3, 1, 0});
  cutScene.lens.fieldOfView = 35.0f;
  Shot("Wide", 5, {0, 20, 0});
  runtime.Step();
  EXPECT_EQ(brain->activeVirtualCamera(), Ref<VirtualCamera>(cutScene));
  EXPECT_TRUE(cutScene.isLive());
  EXPECT_FALSE(table.isLive());
  EXPECT_EQ(camera->transform().position(), (Vector3{3, 1, 0}));
  EXPECT_EQ(camera->fieldOfView(), 35.0f);

  // Disabling the live shot hands the camera to the next highest priority, 10, ahead of the shot
  // at 5.
  cutScene.SetEnabled(false);
  runtime.Step();
  EXPECT_EQ(brain->activeVirtualCamera(), Ref<VirtualCamera>(table));
  EXPECT_EQ(camera->transform().position(), (Vector3{0, 5, -5}));
}

TEST_F(CameraRigTest, LatestEnabledWinsATie) {
  VirtualCamera& first = Shot("First", 10, {});
  VirtualCamera& second = Shot("Second", 10, {});
  runtime.Step();
  EXPECT_TRUE(second.isLive());
  // Switching it off and on again makes it the most recently enabled, which reverses the tie
  // without touching the priorities.
  first.SetEnabled(false);
  first.SetEnabled(true);
  runtime.Step();
  EXPECT_TRUE(first.isLive());
}

TEST_F(CameraRigTest, NoiseAndImpulsesShakeTheCameraAroundTheShot) {
  VirtualCamera& shot = Shot("Table", 10, {0, 5, -5});
  runtime.Step();
  EXPECT_EQ(camera->transform().position(), (Vector3{0, 5, -5}));

  shot.noise.amplitudeGain = 2.0f;
  runtime.Step();
  Vector3 shaken = camera->transform().position() - Vector3{0, 5, -5};
  EXPECT_GT(glm::length(shaken), 0.0f);
  // The noise amplitude times the gain bounds the length of the offset, whatever the noise yields
  // at this moment.
  EXPECT_LE(glm::length(shaken), 2.0f * glm::length(shot.noise.amplitude));

  shot.noise.amplitudeGain = 0.0f;
  ImpulseListener& listener = shot.sceneObject().AddComponent<ImpulseListener>();
  listener.gain = 0.5f;
  ImpulseSource& source = CreateObject("Explosion").AddComponent<ImpulseSource>();
  source.impulseDuration = 0.5f;
  source.GenerateImpulse(Vector3{0, 4, 0});
  runtime.Step();  // 0.125 s into the impulse: a quarter faded
  // The listener's gain halves the impulse of 4, and a quarter of the fade leaves 4 * 0.5 * 0.75 =
  // 1.5, so y is 6.5.
  EXPECT_FLOAT_EQ(camera->transform().position().y, 5.0f + 4.0f * 0.5f * 0.75f);
  // Three more steps bring the impulse to its full 0.5 s, where it adds nothing and the camera is
  // back on the shot exactly.
  runtime.StepFrames(3);
  EXPECT_EQ(camera->transform().position(), (Vector3{0, 5, -5}));
}

}  // namespace
}  // namespace engine
