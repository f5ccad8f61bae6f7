#include "action/generic_spawner.h"

#include "action/life_time.h"
#include "engine/core/instantiate.h"
#include "engine/core/member_table.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"

void GenericSpawner::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("NewSpawn", &GenericSpawner::NewSpawn);
}

void GenericSpawner::Start() {
  if (!spawnables.empty()) ScheduleSpawn();
}

void GenericSpawner::Update() {
  if (spawned_ || spawning_ || spawnables.empty()) return;
  spawning_ = true;
  if (respawnable) ScheduleSpawn();
}

void GenericSpawner::ScheduleSpawn() {
  spawning_ = true;
  Invoke("NewSpawn", spawnDelay.Draw());
}

void GenericSpawner::NewSpawn() {
  spawning_ = false;
  if (spawnables.empty()) return;
  const int index = engine::Random::Range(0, static_cast<int>(spawnables.size()));
  const engine::Ref<engine::SceneObject>& chosen = spawnables[static_cast<std::size_t>(index)];
  if (!chosen) return;
  engine::SceneObject& made = engine::Instantiate(
      chosen, transform().position(), transform().rotation(),
      spawnAsChild ? engine::Ref<engine::Transform>(transform()) : engine::Ref<engine::Transform>());
  made.SetName(spawnName);
  if (auto body = made.GetComponent<engine::Rigidbody>()) body->SetIsKinematic(spawnIsKinematic);
  // A spawned object does not expire.
  if (auto lifeTime = made.GetComponent<LifeTime>()) engine::Destroy(lifeTime);
  spawned_ = made;
}
