/*
 * Steps a bare ParticleSimulation by hand, with no scene or runtime, and checks its particle
 * count, clock and play state. Burning sets lifetime and rate, the test calls Play, Pause, Stop or
 * Emit, and Advance moves time on in fixed steps. At a rate of 8, one step of 0.125 s adds one
 * particle, so the expected counts follow from simple sums.
 */
#include "engine/fx/particle_simulation.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A power of two is exact in binary, so summed steps land on lifetimes and durations without
// rounding error.
constexpr float kStep = 0.125f;

ParticleSimulation Burning(float lifetime, float rate) {
  ParticleSimulation particles;
  particles.main.startLifetime = lifetime;
  particles.emission.rateOverTime = rate;
  return particles;
}

void Advance(ParticleSimulation& particles, int frames) {
  for (int i = 0; i < frames; ++i) particles.Advance(kStep);
}

TEST(ParticleSimulationTest, StaysAliveAfterStopUntilItsParticlesLifetimeRunsOut) {
  ParticleSimulation particles = Burning(1.0f, 8.0f);
  particles.Play();
  Advance(particles, 4);
  EXPECT_EQ(particles.particleCount(), 4);

  particles.Stop();
  EXPECT_FALSE(particles.isPlaying());
  EXPECT_FALSE(particles.isEmitting());
  Advance(particles, 7);  // the last particle was born 0.875 s ago
  EXPECT_TRUE(particles.IsAlive());
  EXPECT_EQ(particles.particleCount(), 1);
  // The last particle turns exactly 1.0 s old here; reaching the lifetime is enough to end it.
  Advance(particles, 1);
  EXPECT_FALSE(particles.IsAlive());
  EXPECT_TRUE(particles.isStopped());
}

TEST(ParticleSimulationTest, StopAndClearEndsAtOnce) {
  ParticleSimulation particles = Burning(5.0f, 8.0f);
  particles.Play();
  Advance(particles, 4);
  particles.Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(particles.IsAlive());
}

TEST(ParticleSimulationTest, ConstantLifetimeKeepsACountSetByTheRate) {
  ParticleSimulation particles = Burning(0.5f, 8.0f);
  particles.Play();
  Advance(particles, 40);
  EXPECT_EQ(particles.particleCount(), 4);  // rate × lifetime
  particles.emission.enabled = false;
  // Four steps cover the whole lifetime of 0.5 s. Switching emission off starves the system but
  // does not stop it.
  Advance(particles, 4);
  EXPECT_EQ(particles.particleCount(), 0);
  EXPECT_TRUE(particles.isPlaying());
}

TEST(ParticleSimulationTest, ASystemThatDoesNotLoopStopsAfterItsDurationAndParticles) {
  ParticleSimulation particles = Burning(0.25f, 8.0f);
  particles.main.loop = false;
  particles.main.duration = 0.5f;
  particles.Play();
  Advance(particles, 4);
  // Four were born, but the two that reached 0.25 s are gone. The system counts as playing until
  // the others die too.
  EXPECT_EQ(particles.particleCount(), 2);
  EXPECT_FALSE(particles.isEmitting());
  EXPECT_TRUE(particles.isPlaying());
  Advance(particles, 2);
  EXPECT_FALSE(particles.IsAlive());
  EXPECT_FALSE(particles.isPlaying());
}

TEST(ParticleSimulationTest, PauseHoldsEverythingAndPlayResumes) {
  ParticleSimulation particles = Burning(1.0f, 8.0f);
  particles.Play();
  Advance(particles, 2);
  particles.Pause();
  Advance(particles, 20);
  EXPECT_EQ(particles.particleCount(), 2);
  EXPECT_FLOAT_EQ(particles.time(), 0.25f);
  // Play after Pause carries on from 0.25 s instead of starting over.
  particles.Play();
  Advance(particles, 1);
  EXPECT_FLOAT_EQ(particles.time(), 0.375f);
  EXPECT_EQ(particles.particleCount(), 3);
}

TEST(ParticleSimulationTest, EmitRespectsTheMaximumAndStartDelayHoldsEmission) {
  ParticleSimulation particles = Burning(1.0f, 8.0f);
  particles.main.maxParticles = 5;
  // Emit works without Play, and the cap cuts 9 down to 5.
  particles.Emit(9);
  EXPECT_EQ(particles.particleCount(), 5);
  particles.Clear();

  particles.main.startDelay = 0.25f;
  particles.Play();
  Advance(particles, 2);
  EXPECT_EQ(particles.particleCount(), 0);
  // The first two steps used up the delay of 0.25 s, so the third brings the first particle.
  Advance(particles, 1);
  EXPECT_EQ(particles.particleCount(), 1);
}

}  // namespace
}  // namespace engine
