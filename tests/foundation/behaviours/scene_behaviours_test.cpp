/*
 * Exercises small scene components one at a time: audio and emission fades, particle clean-up,
 * buttons, camera choice, motion and alignment. Each test builds its own objects, lets simulated
 * time pass and compares the visible result. Objects whose component acts on activation are
 * configured while inactive. Timed behaviour is checked on both sides of its expected moment, so
 * acting too early fails as well as acting too late.
 */
#include <gmock/gmock.h>

#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/fx/material.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/renderer.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "foundation/behaviours/effect_behaviours.h"
#include "foundation/behaviours/motion_behaviours.h"
#include "foundation/events/game_events.h"
#include "tests/foundation/foundation_test.h"

namespace foundation_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Hears what the particle clean-up sends.
class ExtinguishCounter : public engine::Behaviour {
  ENGINE_COMPONENT(ExtinguishCounter)

 public:
  int heard = 0;
  void Extinguish() { ++heard; }
  void PostTransition() { ++heard; }

 private:
  static void RegisterMembers(engine::MemberTable& table) {
    // Senders find these methods by the registered string, so the names must match what is sent.
    // The snapshot test, for one, puts "PostTransition" into its callback.
    table.RegisterMessage("Extinguish", &ExtinguishCounter::Extinguish);
    table.RegisterMessage("PostTransition", &ExtinguishCounter::PostTransition);
  }
};

class SceneBehavioursTest : public FoundationTest {
 protected:
  // An eighth of a second is exact in binary, so advances such as 0.875 s are whole numbers of
  // frames, here seven, without rounding drift.
  SceneBehavioursTest() { runtime.SetFrameStep(0.125); }
};

TEST_F(SceneBehavioursTest, ASnapshotTransitionWaitsBlendsAndThenRunsItsCallbacks) {
  auto mixer = engine::AudioMixer::Create("Main");
  mixer->ExposeParameter("MusicVolume", 0.0f);
  auto quiet = mixer->AddSnapshot("Quiet", {{"MusicVolume", -80.0f}});
  engine::SceneObject& object = engine::CreateObject("Fader");
  object.SetActive(false);
  auto& counter = object.AddComponent<ExtinguishCounter>();
  auto& transition = object.AddComponent<AudioSnapshotTransition>();
  transition.fadeSnapshot = quiet;
  CallbackTrigger action;
  action.targetBehavior = counter;
  action.callbackMethod = "PostTransition";
  transition.postTransitionActions = {action};
  object.SetActive(true);
  float volume = 0.0f;
  // The checks fall at 0.875 s, inside the start delay, at 1.625 s, partway through the blend, and
  // at 2.125 s, after its end. The callback must not have run at the second and must have run at
  // the third.
  runtime.AdvanceSeconds(0.875);
  mixer->GetFloat("MusicVolume", volume);
  EXPECT_FLOAT_EQ(volume, 0.0f) << "during the start delay";
  runtime.AdvanceSeconds(0.75);
  mixer->GetFloat("MusicVolume", volume);
  EXPECT_LT(volume, 0.0f);
  EXPECT_GT(volume, -80.0f) << "blending";
  EXPECT_EQ(counter.heard, 0);
  runtime.AdvanceSeconds(0.5);
  mixer->GetFloat("MusicVolume", volume);
  EXPECT_FLOAT_EQ(volume, -80.0f);
  EXPECT_EQ(counter.heard, 1);
  runtime.AdvanceSeconds(3.0);
  EXPECT_EQ(counter.heard, 1) << "once per lifetime";
}

TEST_F(SceneBehavioursTest, AParticleEffectBurnsStopsOnRequestAndGoesOnceItsParticlesDie) {
  engine::SceneObject& effect = engine::CreateObject("Fire");
  effect.SetActive(false);
  auto& flames = effect.AddComponent<engine::ParticleSystem>();
  flames.main().startLifetime = 1.0f;
  engine::SceneObject& sparks = engine::CreateObject("Sparks", effect.transform());
  auto& sparkSystem = sparks.AddComponent<engine::ParticleSystem>();
  // The child outlives its parent's particles, 2 s against 1 s, so the lifetime found shows that
  // children are searched too.
  sparkSystem.main().startLifetime = 2.0f;
  auto& counter = sparks.AddComponent<ExtinguishCounter>();
  auto& destructor = effect.AddComponent<ParticleSystemDestuctor>();
  effect.SetActive(true);
  runtime.AdvanceSeconds(1.0);
  EXPECT_TRUE(flames.emission().enabled);
  EXPECT_FLOAT_EQ(destructor.m_MaxLifetime, 2.0f);
  // The request is carried out in the next frame. That frame turns emission off in both systems
  // and sends the message to the child's counter once.
  destructor.Stop();
  runtime.Step();
  EXPECT_FALSE(flames.emission().enabled);
  EXPECT_FALSE(sparkSystem.emission().enabled);
  EXPECT_EQ(counter.heard, 1);
  // Emission has ended, but particles may live for another 2 s. At 1.75 s the object must remain,
  // and at 2.25 s it must be gone.
  runtime.AdvanceSeconds(1.75);
  EXPECT_TRUE(engine::Find("Fire"));
  runtime.AdvanceSeconds(0.5);
  EXPECT_FALSE(engine::Find("Fire")) << "after the longest start lifetime";

  engine::SceneObject& bare = engine::CreateObject("Bare");
  auto& timed = bare.AddComponent<ParticleSystemDestuctor>();
  // Equal bounds fix the burning time at 1 s. The checks at 0.875 s and 1.375 s lie on either side
  // of it.
  timed.minDuration = 1.0f;
  timed.maxDuration = 1.0f;
  runtime.AdvanceSeconds(0.875);
  EXPECT_TRUE(engine::Find("Bare"));
  runtime.AdvanceSeconds(0.5);
  EXPECT_FALSE(engine::Find("Bare")) << "without systems, after its burning time";
}

TEST_F(SceneBehavioursTest, ThePauseButtonRaisesThePauseChannelWithTrue) {
  std::vector<bool> raised;
  SolvaneGames::Events::GameEvents::Gameplay::pauseGame.Add([&](bool paused) { raised.push_back(paused); });
  engine::SceneObject& object = engine::CreateObject("Pause");
  object.AddComponent<engine::Image>();
  auto& button = object.AddComponent<engine::Button>();
  auto& pause = object.AddComponent<PauseButton>();
  // The component finds the button on its own object; nothing here hands it over.
  EXPECT_EQ(pause.button().get(), &button);
  engine::EventSystem::EnsureCurrent().Click(object);
  runtime.Step();
  EXPECT_THAT(raised, ElementsAre(true));
}

TEST_F(SceneBehavioursTest, ARandomCameraSwitchesOnExactlyOneCameraAndItsListener) {
  std::vector<engine::Ref<engine::Camera>> cameras;
  for (const char* name : {"First", "Second", "Third"}) {
    engine::SceneObject& object = engine::CreateObject(name);
    cameras.push_back(object.AddComponent<engine::Camera>());
    object.AddComponent<engine::AudioListener>();
  }
  int first = 0;
  constexpr int kStarts = 300;
  // A fixed seed makes the 300 draws the same in each run, so the share checked below does not
  // vary.
  engine::Random::Seed(7);
  for (int start = 0; start < kStarts; ++start) {
    engine::SceneObject& chooser = engine::CreateObject("Chooser");
    chooser.SetActive(false);
    // The list has to be filled before activation, since the choice is made there and is read
    // below without a step.
    chooser.AddComponent<RandomCamera>().cameras = cameras;
    chooser.SetActive(true);
    int on = 0;
    for (const auto& camera : cameras) {
      // The listener must follow its camera, so that one is on exactly when the other is.
      EXPECT_EQ(camera->enabled(), camera->GetComponent<engine::AudioListener>()->enabled());
      on += camera->enabled() ? 1 : 0;
    }
    EXPECT_EQ(on, 1);
    first += cameras[0]->enabled() ? 1 : 0;
  }
  // Directly in (0.335 + 1) / 2 of the starts, and a third of the rest by the uniform draw.
  const double expected = 0.6675 + 0.3325 / 3.0;
  // Expected is 0.6675 + 0.1108 = 0.778, about 233 of 300 starts. The margin of 0.07 leaves room
  // for chance but is far from the 0.333 of a plain uniform draw.
  EXPECT_NEAR(static_cast<double>(first) / kStarts, expected, 0.07);

  engine::SceneObject& empty = engine::CreateObject("Empty");
  // Added to an active object, so it runs at once and reports the empty list without a step.
  empty.AddComponent<RandomCamera>();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has no cameras")));
}

TEST_F(SceneBehavioursTest, AnInputButtonPressedAndReleasedInOneFrameRaisesOnlyTheDown) {
  auto& trigger = engine::CreateObject("Fire").AddComponent<InputAxisEventTrigger>();
  std::vector<const char*> heard;
  trigger.onButtonDown.Bind([&] { heard.push_back("down"); });
  trigger.onButtonUp.Bind([&] { heard.push_back("up"); });
  // Both changes are fed before a single step, so the trigger sees them in the same frame and the
  // down takes precedence.
  engine::Input::Feed().PressButton("Fire1");
  engine::Input::Feed().ReleaseButton("Fire1");
  runtime.Step();
  EXPECT_THAT(heard, ElementsAre("down"));
  // Spread over two frames, the press and the release are both raised. The full list also shows
  // that the earlier release was dropped, not delivered late.
  engine::Input::Feed().PressButton("Fire1");
  runtime.Step();
  engine::Input::Feed().ReleaseButton("Fire1");
  runtime.Step();
  EXPECT_THAT(heard, ElementsAre("down", "down", "up"));
}

TEST_F(SceneBehavioursTest, ASweepWithoutRotationSpeedRestsHalfwayBetweenItsLimits) {
  engine::SceneObject& object = engine::CreateObject("Sweeper");
  auto& sweep = object.AddComponent<AutoSweep>();
  sweep.moveUnitsPerSecond.speed = {0.0f, 0.0f, 2.0f};
  // Only limits are given, no rotation speed. Halfway between -40 and 40 degrees is 0, hence the
  // identity rotation below, while the movement still covers 2 units in 1 s.
  sweep.rotateDegreesPerSecond.limits = {{0.0f, -40.0f, 0.0f}, {0.0f, 40.0f, 0.0f}};
  runtime.AdvanceSeconds(1.0);
  EXPECT_NEAR(object.transform().position().z, 2.0f, 1e-4f);
  EXPECT_NEAR(engine::Angle(object.transform().localRotation(), engine::Identity()), 0.0f, 1e-3f);
}

TEST_F(SceneBehavioursTest, FacingTheCameraFollowsItUnlessLockedAndFallsBackAtItsPosition) {
  engine::SceneObject& cameraObject = engine::CreateObject("MainCamera");
  cameraObject.SetTag("MainCamera");
  cameraObject.AddComponent<engine::Camera>();
  cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
  engine::SceneObject& sign = engine::CreateObject("Sign");
  // From the camera at (0, 0, -10) to the sign at (10, 0, 0) the offset is (10, 0, 10).
  // Normalised, that gives the square root of 0.5 on both x and z.
  sign.transform().SetPosition({10.0f, 0.0f, 0.0f});
  auto& facing = sign.AddComponent<FaceCamera>();
  runtime.Step();
  const engine::Vector3 forward = sign.transform().forward();
  EXPECT_NEAR(forward.x, std::sqrt(0.5f), 1e-4f) << "looking the way the camera looks at it";
  EXPECT_NEAR(forward.z, std::sqrt(0.5f), 1e-4f);
  facing.lockRotation = true;
  runtime.Step();
  EXPECT_NEAR(engine::Angle(sign.transform().rotation(), facing.lockedRotation()), 0.0f, 1e-3f);
  facing.lockRotation = false;
  // Sign and camera now coincide, so the offset is zero and gives no direction to look along. The
  // sign must end unrotated instead of keeping its last rotation.
  sign.transform().SetPosition({0.0f, 0.0f, -10.0f});
  runtime.Step();
  EXPECT_NEAR(engine::Angle(sign.transform().rotation(), engine::Identity()), 0.0f, 1e-3f);
}

TEST_F(SceneBehavioursTest, AnEmissionFadeFollowsItsCurveAfterItsDelay) {
  engine::SceneObject& object = engine::CreateObject("Glow");
  object.SetActive(false);
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  const auto shared = std::make_shared<engine::Material>("Glow");
  shared->SetColor("_EmissionColor", engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
  // Other renderers could use this same material, so the fader must work on an instance and leave
  // the shared colour at 1.
  renderer.SetSharedMaterial(shared);
  auto& fader = object.AddComponent<EmissionFader>();
  fader.fadeCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
  fader.disableAfterFade = true;
  object.SetActive(true);
  runtime.Step();
  fader.TriggerFade();
  // At 2 s the delay still holds the full colour. At 4.5 s the linear curve is about halfway, so
  // red is 1.0 * 0.5 = 0.5. At 7.5 s the fade is over and the object has switched itself off.
  runtime.AdvanceSeconds(2.0);
  EXPECT_EQ(fader.material->GetColor("_EmissionColor"), engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
  runtime.AdvanceSeconds(2.5);
  EXPECT_NEAR(fader.material->GetColor("_EmissionColor").r, 0.5f, 0.03f);
  EXPECT_EQ(fader.material->globalIlluminationFlags, engine::MaterialGlobalIlluminationFlags::RealtimeEmissive);
  EXPECT_EQ(shared->GetColor("_EmissionColor").r, 1.0f) << "its own instance fades";
  runtime.AdvanceSeconds(3.0);
  EXPECT_LT(fader.material->GetColor("_EmissionColor").r, 0.03f);
  EXPECT_FALSE(object.activeSelf());
}

TEST_F(SceneBehavioursTest, AligningToTheSurfaceBelowTurnsUpOntoItsNormal) {
  engine::SceneObject& ramp = engine::CreateObject("Ramp");
  ramp.AddComponent<engine::BoxCollider>().SetSize({20.0f, 1.0f, 20.0f});
  ramp.transform().SetRotation(engine::FromEuler(0.0f, 0.0f, 30.0f));
  // The ramp was turned after its collider was added, so physics has to take over the new pose
  // before anything looks for the surface.
  engine::Physics::SyncTransforms();
  engine::SceneObject& crate = engine::CreateObject("Crate");
  crate.transform().SetPosition({0.0f, 5.0f, 0.0f});
  crate.AddComponent<AlignToSurface>();
  engine::SceneObject& floating = engine::CreateObject("Floating");
  // At x = 100 this object is far beyond the ramp, which is 20 wide. With no surface below, it
  // must keep its 45 degree turn.
  floating.transform().SetPosition({100.0f, 5.0f, 0.0f});
  floating.transform().SetRotation(engine::FromEuler(0.0f, 45.0f, 0.0f));
  floating.AddComponent<AlignToSurface>();
  runtime.Step();
  // A dot product of 1 between unit vectors means they are parallel. Only the up axis is compared,
  // so the crate's heading is left open.
  EXPECT_NEAR(glm::dot(crate.transform().up(), ramp.transform().up()), 1.0f, 1e-4f);
  EXPECT_NEAR(engine::Angle(floating.transform().rotation(), engine::FromEuler(0.0f, 45.0f, 0.0f)), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace foundation_testing
