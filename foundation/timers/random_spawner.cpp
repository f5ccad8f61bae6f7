/*
 * Runs each spawn as a routine guarded by one busy flag, which queuing sets and which a refused
 * check, or a finished pass with a respawn time of at least 1, clears. The per-frame poll queues
 * again once the flag is down and the last spawned object is gone, so a refused spawn is retried
 * on a later frame.
 */
#include "foundation/timers/random_spawner.h"

#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/math/vector.h"

namespace KORVEX {
namespace {

// The spawner's "exactly at the world origin".
constexpr float kAtOriginSquared = 0.0000000001f;

}  // namespace

void RandomSpawner::QueueSpawn(float delay) {
  // Set before the routine starts, because a refused check inside it clears the flag; set
  // afterwards, it could stay up for good.
  isSpawning = true;
  StartRoutine(Spawn(delay));
}

void RandomSpawner::Start() { QueueSpawn(spawnDelay.Draw()); }

void RandomSpawner::Update() {
  if (!isSpawning && !spawnObject && respawnTime >= 1) QueueSpawn(static_cast<float>(respawnTime));
}

bool RandomSpawner::MaySpawn() {
  if (!playerObject) playerObject = engine::FindWithTag("Player");
  const engine::Vector3 position = transform().position();
  bool allowed = true;
  if (respawnTime >= 1 && glm::dot(position, position) < kAtOriginSquared) allowed = false;
  if (allowed && safePlayerRange > 0.0f) {
    allowed = playerObject && glm::distance(playerObject->transform().position(), position) >= safePlayerRange;
  }
  if (!allowed) isSpawning = false;
  return allowed;
}

engine::Routine RandomSpawner::Spawn(float delay) {
  if (!MaySpawn()) co_return;
  co_await engine::Seconds(delay);
  // Loops over a copy, since the routine suspends between entries and a list changed meanwhile
  // would invalidate the iterators.
  for (const Spawnable& entry : std::vector<Spawnable>(spawnables)) {
    if (engine::Random::Value() > entry.spawnChance) {
      co_await engine::NextFrame();
      continue;
    }
    SpawnFrom(entry);
    if (!spawnMultiple) break;
    co_await engine::NextFrame();
  }
  if (respawnTime >= 1) isSpawning = false;
  onSpawnComplete.Invoke();
}

void RandomSpawner::SpawnFrom(const Spawnable& entry) {
  engine::SceneObject& spawned =
      spawnAsChild ? engine::Instantiate(entry.spawnable, transform()) : engine::Instantiate(entry.spawnable);
  // Placed after parenting, so a child lands at the template's offset from the spawner.
  spawned.transform().SetLocalPosition(entry.spawnable->transform().localPosition());
  const engine::Vector3 turn{rotationX.Draw(), rotationY.Draw(), rotationZ.Draw()};
  spawned.transform().SetLocalEulerAngles(spawned.transform().localEulerAngles() + turn);
  spawned.SetActive(true);
  spawnObject = spawned;
  onItemSpawned.Invoke(entry.spawnable);
}

}  // namespace KORVEX
