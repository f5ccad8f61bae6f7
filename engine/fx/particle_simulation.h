#pragma once

#include <vector>

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

struct ParticleSystemMainModule {
  float duration = 5.0f;
  bool loop = true;
  float startDelay = 0.0f;
  float startLifetime = 5.0f;  // constant: every particle lives this long
  int maxParticles = 1000;
  bool playOnAwake = true;
  float simulationSpeed = 1.0f;
  bool useUnscaledTime = false;
};

struct ParticleSystemEmissionModule {
  bool enabled = true;
  float rateOverTime = 10.0f;  // particles per second
};

// The timing of a particle system: when it emits and how long its particles live. Particles
// are only counted, not placed.
class ParticleSimulation {
 public:
  ParticleSystemMainModule main;
  ParticleSystemEmissionModule emission;

  // Starts (or resumes) emitting from the beginning of the duration unless paused.
  void Play();
  // Stops emitting; with StopEmitting the live particles play out their lifetime.
  void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause();
  void Clear() { remainingLifetimes_.clear(); }
  // Adds particles at once, playing or not, up to the maximum.
  void Emit(int count);

  // Ages the particles by `seconds` × simulation speed, then emits what the rate asks for.
  void Advance(float seconds);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isEmitting() const { return playing_ && !paused_ && !durationOver_ && delay_ <= 0.0f; }
  bool isStopped() const { return !playing_ && !paused_ && remainingLifetimes_.empty(); }
  // True while playing or while any particle lives.
  bool IsAlive() const { return playing_ || !remainingLifetimes_.empty(); }
  int particleCount() const { return static_cast<int>(remainingLifetimes_.size()); }
  float time() const { return time_; }

 private:
  void EmitOverTime(float seconds);

  std::vector<float> remainingLifetimes_;
  float time_ = 0.0f;
  float delay_ = 0.0f;
  float emissionCarry_ = 0.0f;
  bool playing_ = false;
  bool paused_ = false;
  bool durationOver_ = false;
};

}  // namespace engine
