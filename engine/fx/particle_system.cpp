/*
 * Ties a ParticleSimulation to the scene. The object's transform supplies the emitter's pose,
 * physics raycasts decide which particles hit something, and the current FxModule lists the system
 * while it is enabled. Play, Stop, Pause and Clear fan out through ForEach, whereas Emit, Advance
 * and MoveParticles act on this system alone.
 */
#include "engine/fx/particle_system.h"

#include <vector>

#include "engine/core/scene_object.h"
#include "engine/fx/fx_module.h"
#include "engine/physics/collider.h"
#include "engine/physics/deliver_to_components.h"
#include "engine/physics/physics.h"

namespace engine {

// Acts on each simulation directly: calling the systems' own Play or Stop, whose default includes
// children, would walk the same subtrees again.
template <class Action>
void ParticleSystem::ForEach(bool withChildren, Action action) {
  if (!withChildren) {
    action(simulation_);
    return;
  }
  for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>(true)) {
    action(system->simulation_);
  }
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSimulation& simulation) { simulation.Play(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForEach(withChildren, [behavior](ParticleSimulation& simulation) { simulation.Stop(behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEach(withChildren, [](ParticleSimulation& simulation) { simulation.Pause(); });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSimulation& simulation) { simulation.Clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (!withChildren) return simulation_.IsAlive();
  for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>(true)) {
    if (system->simulation_.IsAlive()) return true;
  }
  return false;
}

void ParticleSystem::Emit(int count) {
  // The object may have moved since the last Advance, and particles would otherwise start from the
  // old pose.
  simulation_.PlaceEmitter(transform().position(), transform().rotation());
  simulation_.Emit(count);
}

void ParticleSystem::Advance(float gameSeconds, float realSeconds) {
  simulation_.PlaceEmitter(transform().position(), transform().rotation());
  simulation_.Advance(simulation_.main.useUnscaledTime ? realSeconds : gameSeconds);
}

void ParticleSystem::MoveParticles(float seconds) {
  // Leaves before any raycast when collisions are off, so such particles stay where they were
  // emitted.
  if (!simulation_.collision.enabled || simulation_.particleCount() == 0) return;
  const std::int32_t mask = simulation_.collision.collidesWith;
  std::vector<Ref<SceneObject>> struck;
  simulation_.Move(seconds, Physics::gravity(), [&](Vector3 from, Vector3 to) {
    Vector3 move = to - from;
    float length = glm::length(move);
    PhysicsHit hit;
    // The length test comes first because it guards the division; a particle that did not move
    // hits nothing. The ray is exactly as long as the move, so colliders further on wait for a
    // later step.
    if (!(length > 0.0f) || !Physics::Raycast(from, move / length, hit, length, mask, Physics::Triggers::Ignore)) {
      return false;
    }
    // Only noted here: a handler that emitted or cleared now would change the particle list while
    // Move is walking it.
    struck.emplace_back(hit.collider->sceneObject());
    return true;
  });
  // Game code runs only once every particle has moved, so it meets the system in one state.
  for (const Ref<SceneObject>& other : struck) {
    // Tested at delivery, since handlers for earlier hits have run since this one was recorded.
    if (!other) continue;
    DeliverToComponents(sceneObject(), "OnParticleCollision",
                        [&](Component& component) { component.OnParticleCollision(*other); });
  }
}

void ParticleSystem::OnEnable() {
  // A copy of a running system starts empty, like every newly enabled one.
  simulation_.Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
  FxModule::Current().particleSystems.Add(*this);
  // Play comes after the stop above, which would otherwise cancel it and its start delay would not
  // be set afresh.
  if (simulation_.main.playOnAwake) simulation_.Play();
}

void ParticleSystem::OnDisable() {
  simulation_.Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
  FxModule::Current().particleSystems.Remove(*this);
}

}  // namespace engine
