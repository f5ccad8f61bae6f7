/*
 * Runs ParticleSystem components on scene objects through the engine runtime, and checks how they
 * stop, reach their children and pick a clock. Sparks builds a configured system and stepping the
 * runtime advances it. At 0.125 s a frame and a rate of 8, each running system gains one particle
 * a frame.
 */
#include "engine/fx/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/instantiate.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

class ParticleSystemTest : public test_support::EngineTest {
 protected:
  ParticleSystemTest() { runtime.SetFrameStep(0.125); }

  ParticleSystem& Sparks(std::string name, bool playOnAwake = true) {
    SceneObject& object = CreateObject(std::move(name));
    // Kept inactive during setup, so that playOnAwake and the rates are in place when the object
    // wakes.
    object.SetActive(false);
    ParticleSystem& system = object.AddComponent<ParticleSystem>();
    system.main().startLifetime = 0.5f;
    system.main().playOnAwake = playOnAwake;
    system.emission().rateOverTime = 8.0f;
    object.SetActive(true);
    return system;
  }
};

TEST_F(ParticleSystemTest, StaysAliveAfterStopUntilTheLastParticleDies) {
  ParticleSystem& sparks = Sparks("Sparks");
  runtime.StepFrames(4);
  EXPECT_EQ(sparks.particleCount(), 4);
  sparks.Stop();
  runtime.StepFrames(3);
  EXPECT_TRUE(sparks.IsAlive());
  // The last particle now reaches its full lifetime of 0.5 s.
  runtime.Step();
  EXPECT_FALSE(sparks.IsAlive());
}

TEST_F(ParticleSystemTest, WithChildrenReachesTheSystemsBelow) {
  ParticleSystem& parent = Sparks("Fountain", false);
  ParticleSystem& child = Sparks("Drops", false);
  child.transform().SetParent(Ref<Transform>(parent.transform()));
  parent.Play();
  EXPECT_TRUE(child.isPlaying());
  parent.Stop(false);
  EXPECT_TRUE(child.isPlaying());
  // No frame has run, so the parent has no particles of its own; it is alive through the child
  // that still plays.
  EXPECT_TRUE(parent.IsAlive());
  runtime.Step();
  parent.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(parent.IsAlive());
}

TEST_F(ParticleSystemTest, RunsOnGameTimeUnlessAskedAndClearsWhenDisabled) {
  ParticleSystem& game = Sparks("Game");
  ParticleSystem& real = Sparks("Real");
  real.main().useUnscaledTime = true;
  // Game time stands still, so only the system on unscaled time can emit.
  Time::SetTimeScale(0.0f);
  runtime.StepFrames(2);
  EXPECT_EQ(game.particleCount(), 0);
  EXPECT_EQ(real.particleCount(), 2);
  real.SetEnabled(false);
  EXPECT_EQ(real.particleCount(), 0);
  EXPECT_FALSE(real.isPlaying());
}

}  // namespace
}  // namespace engine
