#include "engine/fx/particle_simulation.h"

#include <algorithm>
#include <cmath>

#include "engine/math/numeric_conversion.h"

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
  if (IsAlive()) paused_ = true;
}

void ParticleSimulation::Emit(int count) {
  int room = std::max(main.maxParticles - particleCount(), 0);
  remainingLifetimes_.insert(remainingLifetimes_.end(), std::clamp(count, 0, room), main.startLifetime);
}

void ParticleSimulation::Advance(float seconds) {
  if (paused_ || seconds <= 0.0f) return;
  float step = seconds * std::max(main.simulationSpeed, 0.0f);
  for (float& remaining : remainingLifetimes_) remaining -= step;
  std::erase_if(remainingLifetimes_, [](float remaining) { return remaining <= 0.0f; });
  if (!playing_) return;

  float waited = std::min(delay_, step);
  delay_ -= waited;
  step -= waited;
  if (!durationOver_) EmitOverTime(main.loop ? step : std::min(step, main.duration - time_));
  time_ += step;
  if (time_ >= main.duration) {
    if (main.loop && main.duration > 0.0f) {
      time_ = std::fmod(time_, main.duration);
    } else {
      time_ = main.duration;
      durationOver_ = true;
    }
  }
  // A system that has run its duration stops once its last particle is gone.
  if (durationOver_ && remainingLifetimes_.empty()) playing_ = false;
}

void ParticleSimulation::EmitOverTime(float seconds) {
  if (!emission.enabled || !(seconds > 0.0f) || !(emission.rateOverTime > 0.0f)) return;
  emissionCarry_ += emission.rateOverTime * seconds;
  float whole = std::floor(emissionCarry_);
  emissionCarry_ -= whole;
  Emit(FloatToInt(whole));
}

}  // namespace engine
