#pragma once

#include "engine/core/behaviour.h"
#include "engine/fx/particle_simulation.h"
#include "engine/fx/renderer.h"

namespace engine {

// A particle emitter on its object (see ParticleSimulation). With `main().playOnAwake` it
// plays each time it becomes enabled; disabling it stops it and clears its particles. The
// `withChildren` forms also reach the particle systems under its object. With its collision
// module on, each particle that meets a collider calls OnParticleCollision(the collider's object)
// on the components of the system's object, disabled ones included, once per particle.
class ParticleSystem final : public Behaviour {
  ENGINE_COMPONENT(ParticleSystem)

 public:
  ParticleSystem() = default;

  ParticleSystemMainModule& main() { return simulation_.main; }
  const ParticleSystemMainModule& main() const { return simulation_.main; }
  ParticleSystemEmissionModule& emission() { return simulation_.emission; }
  const ParticleSystemEmissionModule& emission() const { return simulation_.emission; }
  ParticleSystemShapeModule& shape() { return simulation_.shape; }
  const ParticleSystemShapeModule& shape() const { return simulation_.shape; }
  ParticleSystemCollisionModule& collision() { return simulation_.collision; }
  const ParticleSystemCollisionModule& collision() const { return simulation_.collision; }

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  void Emit(int count);
  bool IsAlive(bool withChildren = true) const;

  bool isPlaying() const { return simulation_.isPlaying(); }
  bool isPaused() const { return simulation_.isPaused(); }
  bool isStopped() const { return simulation_.isStopped(); }
  bool isEmitting() const { return simulation_.isEmitting(); }
  int particleCount() const { return simulation_.particleCount(); }
  float time() const { return simulation_.time(); }

  // The animation phase's step.
  void Advance(float gameSeconds, float realSeconds);
  // The fixed step's: with the collision module on, the particles move and meet colliders.
  void MoveParticles(float seconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class Action>
  void ForEach(bool withChildren, Action action);

  ParticleSimulation simulation_;
};

// Draws a particle system's particles; only its renderer settings matter headless.
class ParticleSystemRenderer final : public Renderer {
  ENGINE_COMPONENT(ParticleSystemRenderer)

 public:
  ParticleSystemRenderer() = default;
};

}  // namespace engine
