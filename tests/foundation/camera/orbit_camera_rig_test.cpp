/*
 * Runs orbit camera rigs in a simulated runtime, with held axes and counted frames, and checks how
 * they move over time and answer outside events. The timing tests hold a rig that updates late in
 * the frame against one that updates in fixed steps. The other tests change one thing around the
 * camera, such as a rival virtual camera, a blast or a scene message, and read the state that
 * follows. The order of calls matters, because some changes show only after a frame or a new
 * enable.
 */
#include <utility>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/fx/camera_brain.h"
#include "tests/foundation/camera/orbit_camera_fixture.h"

namespace foundation_testing {
namespace {

using KORVEX::UberCamera::TransitionMethod;
using KORVEX::UberCamera::UpdateMethod;

struct Pose {
  engine::Vector2 angles;  // how far they moved
  float distance;          // where the glide out has reached
};

class OrbitCameraTimingTest : public OrbitCameraTest {
 protected:
  // One rig updating late in each frame and one each fixed step, both under the same held stick:
  // how far each moves in `seconds` of frames of `frameStep`, after a first frame in which both
  // took up the input (fixed steps run before the frame's input is read).
  std::pair<Pose, Pose> HeldInputMoves(TransitionMethod method, double frameStep, double seconds) {
    auto setup = [method](UpdateMethod update) {
      return [method, update](UberCameraMotor& motor) {
        motor._updateMethod = update;
        motor.orbit._transitionMethod = method;
        // A full stick then turns the raw orbit by 90 degrees a second, and the half-held vertical
        // stick by 45.
        if (method == TransitionMethod::Raw) motor.controls._controllerSensitivity = {1.0f / 90.0f, 1.0f / 90.0f};
      };
    };
    auto& late = CreateRig(setup(UpdateMethod::LateInFrame));
    auto& fixed = CreateRig(setup(UpdateMethod::EachFixedStep));
    HoldAxis("RightstickHorizontal", 1.0f);
    HoldAxis("RightstickVertical", -0.5f);
    runtime.StepFrames(2);
    // Both starts are read after the warm-up, so what the rigs turned during it drops out. The
    // plain difference holds only while the yaw does not wrap: from about 180, 1.5 s at 90 degrees
    // a second ends near 315, still below 360.
    const engine::Vector2 lateStart = late.orbitAngle();
    const engine::Vector2 fixedStart = fixed.orbitAngle();
    // Changed only after the warm-up, so a long test frame is not among the frames that take up
    // the input.
    runtime.SetFrameStep(frameStep);
    runtime.AdvanceSeconds(seconds);
    return {{late.orbitAngle() - lateStart, late.lastDistance()},
            {fixed.orbitAngle() - fixedStart, fixed.lastDistance()}};
  }
};

TEST_F(OrbitCameraTimingTest, LateAndFixedStepUpdatesBringAHeldInputToTheSamePose) {
  for (const TransitionMethod method : {TransitionMethod::Raw, TransitionMethod::SmoothDamp}) {
    SCOPED_TRACE(static_cast<int>(method));
    const auto [late, fixed] = HeldInputMoves(method, 1.0 / 60.0, 1.5);
    // Frames of 1/60 s and fixed steps of 0.02 s end on different instants, so they differ by
    // at most a step's worth.
    EXPECT_NEAR(late.angles.x, fixed.angles.x, 1.0f);
    // One fixed step of 0.02 s at 90 degrees a second is worth 1.8 degrees of yaw, hence the limit
    // of 2. Pitch moves half as fast, 0.9 degrees a step, hence its limit of 1.
    EXPECT_NEAR(late.angles.y, fixed.angles.y, 2.0f);
    EXPECT_NEAR(late.distance, fixed.distance, 0.1f);
    EXPECT_GT(late.angles.y, 20.0f) << "the input moved both";
  }
}

TEST_F(OrbitCameraTimingTest, AFrameLongerThanTheCatchUpLimitRunsFewerFixedSteps) {
  const auto [late, fixed] = HeldInputMoves(TransitionMethod::Raw, 0.5, 0.5);
  EXPECT_NEAR(late.angles.y, 45.0f, 1e-3f) << "90 degrees a second over the whole frame";
  EXPECT_LT(fixed.angles.y, 90.0f * engine::Time::kMaximumCatchUp + 1e-3f);
  // Fixed steps run whole, so up to one step of 0.02 s, or 1.8 degrees, can be missing from the
  // limit's worth.
  EXPECT_GT(fixed.angles.y, 90.0f * (engine::Time::kMaximumCatchUp - 0.02f));
}

TEST_F(OrbitCameraTest, ALiveRigCameraOfHigherPriorityFreezesTheOrbitAndSwitchesTheCullingMask) {
  mainCamera.AddComponent<engine::CameraBrain>();
  auto& motor = CreateRig([](UberCameraMotor& m) { m._cutsceneLayerMask = 1 << 5; });
  auto& own = *motor.GetComponent<engine::VirtualCamera>();
  engine::SceneObject& cutscene = engine::CreateObject("Cutscene");
  auto& other = cutscene.AddComponent<engine::VirtualCamera>();
  other.priority = own.priority;
  runtime.StepFrames(3);
  auto& camera = *mainCamera.GetComponent<engine::Camera>();
  EXPECT_EQ(camera.cullingMask, -1) << "the same priority is no cut-scene";
  EXPECT_FALSE(motor.cutsceneIsActive());
  other.priority = own.priority + 1;
  runtime.Step();
  EXPECT_TRUE(motor.cutsceneIsActive());
  // Read after the frame that found the cut-scene. The rig is still early in its glide out from
  // the focus point, so ten more frames would move it if it were not frozen.
  const engine::Vector3 frozen = motor.transform().position();
  runtime.StepFrames(10);
  EXPECT_EQ(camera.cullingMask, 1 << 5);
  EXPECT_EQ(motor.transform().position(), frozen);
  other.SetEnabled(false);
  runtime.StepFrames(2);
  EXPECT_EQ(camera.cullingMask, -1);
  EXPECT_NE(motor.transform().position(), frozen);
}

TEST_F(OrbitCameraTest, AnExplosionNearTheCameraShakesItAndAFarOneDoesNot) {
  // Only the main camera moves between the two calls, from z = 5 to z = 30, so the distance alone
  // decides.
  mainCamera.transform().SetPosition({0.0f, 0.0f, 5.0f});
  std::vector<std::pair<float, float>> shakes;
  UberCamera::shakeCamera.Add([&](float force, float time) { shakes.emplace_back(force, time); });
  engine::SceneObject& blast = engine::CreateObject("Blast");
  UberCameraMotor::EffectShakeCamera(blast.transform(), 10.0f, 5.0f, 3.236f, 1.0f);
  mainCamera.transform().SetPosition({0.0f, 0.0f, 30.0f});
  UberCameraMotor::EffectShakeCamera(blast.transform(), 10.0f, 5.0f, 3.236f, 1.0f);
  ASSERT_EQ(shakes.size(), 1u);
  EXPECT_FLOAT_EQ(shakes[0].first, 10.0f);
  EXPECT_FLOAT_EQ(shakes[0].second, 2.0f);
}

TEST_F(OrbitCameraTest, AnEnabledMotorHearsShakeRequestsAndADisabledOneDoesNot) {
  auto& motor = CreateRig();
  runtime.Step();
  const auto& noise = motor.GetComponent<engine::VirtualCamera>()->noise;
  UberCamera::shakeCamera.Raise(3.0f, 1.0f);
  EXPECT_FLOAT_EQ(noise.amplitudeGain, 3.0f);
  motor.SetEnabled(false);
  // The force differs from the first one, so a request that was still heard would show in the
  // gain.
  UberCamera::shakeCamera.Raise(7.0f, 1.0f);
  EXPECT_FLOAT_EQ(noise.amplitudeGain, 3.0f);
}

TEST_F(OrbitCameraTest, SceneBindingsSwitchTheOrbitModeByName) {
  auto& motor = CreateRig();
  runtime.Step();
  const engine::Ref<UberCamera> camera = motor.GetComponent<UberCamera>();
  camera->_inputOverride = engine::Vector2(4.0f, 5.0f);
  motor.sceneObject().SendMessage("AutoOrbit");
  EXPECT_EQ(camera->_cameraBehavior, UberCamera::CameraBehavior::TPAutoOrbit);
  EXPECT_EQ(camera->_inputOverride, engine::Vector2(0.0f, 0.0f));
  motor.sceneObject().SendMessage("LockOrbit");
  EXPECT_EQ(camera->_cameraBehavior, UberCamera::CameraBehavior::TPLocked);
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(OrbitCameraTest, TheCollisionBoxTakesTheNearPlaneSizeFromTheNextEnableOn) {
  auto& motor = CreateRig();
  runtime.Step();
  EXPECT_EQ(motor.halfExtends(), engine::Vector3(0.0f)) << "no main camera was known at the first enable";
  motor.SetEnabled(false);
  motor.SetEnabled(true);
  const auto& camera = *mainCamera.GetComponent<engine::Camera>();
  // Half the view angle, in radians, gives the half height at the near plane: a near distance of
  // 0.3 and 60 degrees would give 0.3 × tan 30° ≈ 0.173.
  const float halfHeight = camera.nearClipPlane() * std::tan(camera.fieldOfView() * 0.5f * 3.14159265f / 180.0f);
  EXPECT_NEAR(motor.halfExtends().y, halfHeight, 1e-5f);
  EXPECT_NEAR(motor.halfExtends().x, halfHeight * camera.aspect(), 1e-5f);
  EXPECT_EQ(motor.halfExtends().z, 0.0f);
}

TEST_F(OrbitCameraTest, TheAudioListenerMovesFromTheRigToTheFocusTarget) {
  auto& motor = CreateRig([](UberCameraMotor& m) {
    m._audioListenerToTarget = true;
    m.sceneObject().AddComponent<engine::AudioListener>();
  });
  runtime.Step();
  EXPECT_FALSE(motor.GetComponent<engine::AudioListener>());
  EXPECT_TRUE(player.GetComponent<engine::AudioListener>());
}

}  // namespace
}  // namespace foundation_testing
