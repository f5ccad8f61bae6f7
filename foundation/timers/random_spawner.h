#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_event.h"
#include "engine/core/scene_object.h"
#include "foundation/kit/ranged_value.h"

namespace KORVEX {

// One template of a spawner's list; it spawns when a draw from 0 to 1 is at most its chance.
struct Spawnable {
  engine::Ref<engine::SceneObject> spawnable;
  float spawnChance = 1.0f;
};

// Makes objects from a weighted list of templates, only while the player is far enough away, and
// makes one again `respawnTime` seconds after the last one is gone. The player's distance is
// checked before the delay only. With `respawnTime` 0 or less it spawns once: it stays busy.
class RandomSpawner : public engine::Behaviour {
  ENGINE_COMPONENT(RandomSpawner)

 public:
  std::vector<Spawnable> spawnables;
  RangedFloat spawnDelay{0.5f, 1.0f};
  // 0 or less switches the distance check off.
  float safePlayerRange = 30.0f;
  std::int32_t respawnTime = 5;
  bool spawnAsChild = true;
  RangedFloat rotationX{0.0f, 0.0f};
  RangedFloat rotationY{0.0f, 360.0f};
  RangedFloat rotationZ{0.0f, 0.0f};
  // Goes on through the list, one entry per frame, after a spawn.
  bool spawnMultiple = false;
  // With the template of what was spawned, not the new object.
  engine::SceneEvent<engine::Ref<engine::SceneObject>> onItemSpawned;
  engine::SceneEvent<> onSpawnComplete;

  // The object spawned last.
  engine::Ref<engine::SceneObject> spawnObject;
  bool isSpawning = false;
  engine::Ref<engine::SceneObject> playerObject;

  // Marks the spawner busy and starts a spawn after `delay` seconds of game time.
  void QueueSpawn(float delay);

  void Start() override;
  void Update() override;

 private:
  engine::Routine Spawn(float delay);
  // Whether the spawner may spawn now; clears the busy mark when not.
  bool MaySpawn();
  void SpawnFrom(const Spawnable& entry);
};

}  // namespace KORVEX
