/*
 * Runs the clock and the particle list of one particle system. Advance ages and removes particles,
 * then turns the time left into new ones through EmitOverTime, Emit and Launch, which uses the
 * pose last given to PlaceEmitter; so place the emitter first. Move is a separate step that alone
 * changes positions. A pause freezes both, while a stop ends only the timed emission and lets live
 * particles age out.
 */
#include "engine/fx/particle_simulation.h"

#include <algorithm>
#include <cmath>

#include "engine/math/numeric_conversion.h"
#include "engine/math/scalar_math.h"

namespace engine {

void ParticleSimulation::Play() {
  if (paused_) {
    paused_ = false;
    return;
  }
  if (playing_) return;
  playing_ = true;
  durationOver_ = false;
  time_ = 0.0f;
  delay_ = main.startDelay;
  emissionCarry_ = 0.0f;
}

void ParticleSimulation::Stop(ParticleSystemStopBehavior behavior) {
  playing_ = false;
  paused_ = false;
  time_ = 0.0f;
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) Clear();
}

void ParticleSimulation::Pause() {
  // With nothing alive there is nothing to hold, and a pause flag would make the next Play merely
  // resume instead of start.
  if (IsAlive()) paused_ = true;
}

void ParticleSimulation::PlaceEmitter(Vector3 position, Quaternion rotation) {
  emitterPosition_ = position;
  emitterRotation_ = rotation;
}

void ParticleSimulation::Emit(int count) {
  // Lowering maxParticles under the live count makes the difference negative; the floor of 0 also
  // keeps the clamp's bounds in order.
  int room = std::max(main.maxParticles - particleCount(), 0);
  for (int i = std::clamp(count, 0, room); i > 0; --i) particles_.push_back(Launch());
}

ParticleSimulation::Particle ParticleSimulation::Launch() {
  Vector3 offset(0.0f);
  Vector3 heading(0.0f, 0.0f, 1.0f);
  if (shape.enabled) {
    // Uniform over the disc; the further out a particle starts, the more it leans outward.
    float reach = std::sqrt(random_.Value());
    float around = random_.Range(0.0f, 2.0f * kPi);
    // With angle 25, a particle starting halfway out (reach 0.5) leans 12.5 degrees.
    float lean = glm::radians(std::clamp(shape.angle, 0.0f, 90.0f)) * reach;
    Vector3 outward(std::cos(around), std::sin(around), 0.0f);
    offset = outward * (reach * std::max(shape.radius, 0.0f));
    // Both parts are perpendicular and their squares add up to 1, so the heading has unit length
    // and startSpeed is the true speed.
    heading = outward * std::sin(lean) + Vector3(0.0f, 0.0f, std::cos(lean));
  }
  return {main.startLifetime, emitterPosition_ + emitterRotation_ * offset,
          emitterRotation_ * heading * main.startSpeed};
}

void ParticleSimulation::Advance(float seconds) {
  if (paused_ || seconds <= 0.0f) return;
  float step = seconds * std::max(main.simulationSpeed, 0.0f);
  // Ageing comes before emission, so particles born in this call keep their full lifetime until
  // the next one.
  for (Particle& particle : particles_) particle.remainingLifetime -= step;
  std::erase_if(particles_, [](const Particle& particle) { return particle.remainingLifetime <= 0.0f; });
  if (!playing_) return;

  // The start delay eats into the step: a delay of 0.3 and a step of 0.5 leave 0.2 for emitting.
  float waited = std::min(delay_, step);
  delay_ -= waited;
  step -= waited;
  // Without looping, emission is cut at the end: at time 4.9 of 5, a step of 0.5 emits for only
  // 0.1.
  if (!durationOver_) EmitOverTime(main.loop ? step : std::min(step, main.duration - time_));
  time_ += step;
  if (time_ >= main.duration) {
    // A looping system of zero duration ends like one that does not loop, since fmod by 0 gives no
    // number.
    if (main.loop && main.duration > 0.0f) {
      time_ = std::fmod(time_, main.duration);
    } else {
      time_ = main.duration;
      durationOver_ = true;
    }
  }
  // A system that has run its duration stops once its last particle is gone.
  if (durationOver_ && particles_.empty()) playing_ = false;
}

void ParticleSimulation::Move(float seconds, Vector3 gravity,
                              const std::function<bool(Vector3 from, Vector3 to)>& meets) {
  if (paused_ || !(seconds > 0.0f)) return;
  float step = seconds * std::max(main.simulationSpeed, 0.0f);
  Vector3 pull = gravity * main.gravityModifier * step;
  // Survivors close up in place, keeping their order.
  std::size_t kept = 0;
  for (Particle& particle : particles_) {
    particle.velocity += pull;
    Vector3 to = particle.position + particle.velocity * step;
    if (meets(particle.position, to)) continue;
    particle.position = to;
    // `kept` never runs ahead of the particle being read, so no unread particle is overwritten.
    particles_[kept++] = particle;
  }
  particles_.resize(kept);
}

void ParticleSimulation::EmitOverTime(float seconds) {
  if (!emission.enabled || !(seconds > 0.0f) || !(emission.rateOverTime > 0.0f)) return;
  // The fraction is carried over: 10 per second over 0.25 seconds gives 2.5, so 2 now and 0.5
  // kept. Without it, a rate below one per step would never emit.
  emissionCarry_ += emission.rateOverTime * seconds;
  float whole = std::floor(emissionCarry_);
  emissionCarry_ -= whole;
  Emit(FloatToInt(whole));
}

}  // namespace engine
