#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/random.h"
#include "engine/math/vector.h"
#include "engine/physics/layer_mask.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

struct ParticleSystemMainModule {
  float duration = 5.0f;
  bool loop = true;
  float startDelay = 0.0f;
  float startLifetime = 5.0f;    // constant: every particle lives this long
  float startSpeed = 5.0f;       // along the particle's starting direction, units per second
  float gravityModifier = 0.0f;  // the share of the physics gravity that bends the particles' paths
  int maxParticles = 1000;
  bool playOnAwake = true;
  float simulationSpeed = 1.0f;
  bool useUnscaledTime = false;
};

struct ParticleSystemEmissionModule {
  bool enabled = true;
  float rateOverTime = 10.0f;  // particles per second
};

// Where particles start and which way they head, in world space from the emitter's pose. On: a
// cone along the emitter's forward, starting on a disc of `radius` across it, each particle
// heading out from the axis by up to `angle` degrees in step with how far out it starts. Off:
// from the emitter's position straight along its forward.
struct ParticleSystemShapeModule {
  bool enabled = true;
  float angle = 25.0f;
  float radius = 1.0f;
};

// With it on, particles move in each fixed step and meet the solid colliders on `collidesWith`
// (triggers are passed through); a particle that meets one dies.
struct ParticleSystemCollisionModule {
  bool enabled = false;
  std::int32_t collidesWith = kAllLayers;
};

// The timing of a particle system: when it emits and how long its particles live. Particles are
// placed when they are emitted; they move only where the collision module asks for it (see Move).
class ParticleSimulation {
 public:
  struct Particle {
    float remainingLifetime;
    Vector3 position;
    Vector3 velocity;
  };

  ParticleSystemMainModule main;
  ParticleSystemEmissionModule emission;
  ParticleSystemShapeModule shape;
  ParticleSystemCollisionModule collision;

  // Starts (or resumes) emitting from the beginning of the duration unless paused.
  void Play();
  // Stops emitting; with StopEmitting the live particles play out their lifetime.
  void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause();
  void Clear() { particles_.clear(); }
  // Where particles emitted from now on start.
  void PlaceEmitter(Vector3 position, Quaternion rotation);
  // Adds particles at once, playing or not, up to the maximum.
  void Emit(int count);

  // Ages the particles by `seconds` × simulation speed, then emits what the rate asks for.
  void Advance(float seconds);
  // Moves the particles through `seconds` × simulation speed, their velocities bent by `gravity`
  // × the gravity modifier; a particle for which `meets(from, to)` is true dies there. Paused
  // particles hold still.
  void Move(float seconds, Vector3 gravity, const std::function<bool(Vector3 from, Vector3 to)>& meets);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isEmitting() const { return playing_ && !paused_ && !durationOver_ && delay_ <= 0.0f; }
  bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
  // True while playing or while any particle lives.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }

 private:
  void EmitOverTime(float seconds);
  Particle Launch();

  std::vector<Particle> particles_;
  RandomSource random_;
  Vector3 emitterPosition_{0.0f};
  Quaternion emitterRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  float time_ = 0.0f;
  float delay_ = 0.0f;
  float emissionCarry_ = 0.0f;
  bool playing_ = false;
  bool paused_ = false;
  bool durationOver_ = false;
};

}  // namespace engine
