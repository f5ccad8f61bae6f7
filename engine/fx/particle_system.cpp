#include "engine/fx/particle_system.h"

#include "engine/core/scene_object.h"
#include "engine/fx/fx_module.h"

namespace engine {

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

void ParticleSystem::Advance(float gameSeconds, float realSeconds) {
  simulation_.Advance(simulation_.main.useUnscaledTime ? realSeconds : gameSeconds);
}

void ParticleSystem::OnEnable() {
  // A copy of a running system starts empty, like every newly enabled one.
  simulation_.Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
  FxModule::Current().particleSystems.Add(*this);
  if (simulation_.main.playOnAwake) simulation_.Play();
}

void ParticleSystem::OnDisable() {
  simulation_.Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
  FxModule::Current().particleSystems.Remove(*this);
}

}  // namespace engine
