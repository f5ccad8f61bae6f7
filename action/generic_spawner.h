#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "foundation/kit/ranged_value.h"

// Keeps one object alive at a spawn point; driven by being enabled or disabled. The first spawn
// comes a drawn delay after the start; once the object is gone, a respawnable spawner schedules
// the next one and any other stops for good. Without spawnables nothing is ever scheduled. With
// `usePoolManager` the objects come from the object pools, and one counts as gone as soon as it
// is back in its pool.
class GenericSpawner : public engine::Behaviour {
  ENGINE_COMPONENT(GenericSpawner)

 public:
  std::string spawnName = "Spawned";
  // Seconds of game time, both ends possible.
  KORVEX::RangedFloat spawnDelay{0.0f, 1.0f};
  bool respawnable = false;
  bool spawnAsChild = true;
  bool spawnIsKinematic = true;
  bool usePoolManager = false;
  // One is picked at random per spawn.
  std::vector<engine::Ref<engine::SceneObject>> spawnables;

  const engine::Ref<engine::SceneObject>& spawned() const { return spawned_; }
  void NewSpawn();

  void Start() override;
  void Update() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);
  void ScheduleSpawn();
  bool HoldsObject() const;
  engine::Ref<engine::SceneObject> Make(const engine::Ref<engine::SceneObject>& chosen);

  engine::Ref<engine::SceneObject> spawned_;
  // A spawn is scheduled, or the spawner has stopped.
  bool spawning_ = false;
};
