/*
 * Spawns a list of objects by chance, scatters them around the spawner and pushes them outward.
 * Enabling and the loot event both lead to the same burst routine, which takes each object from
 * the pool or creates it, then places it, so both sources end up positioned alike.
 */
#include "action/advanced_spawner.h"

#include "engine/core/instantiate.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/physics/rigidbody.h"
#include "foundation/events/game_events.h"
#include "foundation/pooling/pool_manager.h"

using SolvaneGames::Events::GameEvents;

void AdvancedSpawner::OnEnable() {
  // Disabling does not unsubscribe, so without this flag each new enabling would add the handler
  // again.
  if (!subscribed_) {
    subscribed_ = true;
    GameEvents::Gameplay::spawnLoot.Add(*this, &AdvancedSpawner::OnSpawnLoot);
  }
  if (_spawnOnEnable) SpawnObjects();
}

void AdvancedSpawner::OnDestroy() { GameEvents::Gameplay::spawnLoot.Remove(*this, &AdvancedSpawner::OnSpawnLoot); }

void AdvancedSpawner::OnSpawnLoot(engine::Ref<AdvancedSpawner> spawner) {
  if (spawner.get() == this && !_isSpawning) SpawnObjects();
}

engine::Ref<engine::SceneObject> AdvancedSpawner::Take(const SpawnableObject& entry) const {
  if (_usePoolManager) return KORVEX::ObjectPooling::PoolManager::GetGameObjectFromPool(entry.objectToSpawn);
  if (!entry.objectToSpawn) return {};
  return engine::Instantiate(entry.objectToSpawn, transform().position(), transform().rotation());
}

void AdvancedSpawner::SpawnObjects() {
  // The flag stops a burst from starting inside another, should creating an object raise the loot
  // event for this spawner.
  if (_spawnableObjects.empty() || _isSpawning) return;
  _isSpawning = true;
  const engine::Vector3 centre = transform().position();
  for (const SpawnableObject& entry : _spawnableObjects) {
    // A chance of 0.25 passes on a draw of 0.1 and is skipped on 0.4.
    if (entry.spawnChance < engine::Random::Value()) continue;
    const engine::Ref<engine::SceneObject> made = Take(entry);
    if (!made) continue;
    const engine::Vector3 scatter = engine::Random::InsideUnitSphere();
    // Only x and z scatter: centre x 10, scatter 0.5 and radius 1.5 give 10.75.
    made->transform().SetPosition(
        {centre.x + scatter.x * _popRadius, _verticalOffset, centre.z + scatter.z * _popRadius});
    made->transform().SetRotation(engine::Identity());
    if (auto body = made->GetComponent<engine::Rigidbody>()) {
      // The blast radius is twice the scatter radius, so objects at the rim are still well inside
      // it horizontally.
      body->AddExplosionForce(_popForce, centre, 2.0f * _popRadius);
    }
  }
  _isSpawning = false;
  if (_disableAfterSpawn) SetEnabled(false);
}
