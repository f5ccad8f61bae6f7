/*
 * Start schedules the first spawn, and from then on Update polls whether the held object is gone
 * and schedules the next. Both go through a delayed message to NewSpawn, which picks a spawnable,
 * makes it and stores it in spawned_. The spawning_ flag is the latch between them: it is set when
 * a spawn is scheduled and cleared only when NewSpawn runs.
 */
#include "action/generic_spawner.h"

#include "action/life_time.h"
#include "engine/core/instantiate.h"
#include "engine/core/member_table.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "foundation/pooling/pool_manager.h"

// ScheduleSpawn invokes NewSpawn by this string, so the two must stay the same.
void GenericSpawner::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("NewSpawn", &GenericSpawner::NewSpawn);
}

void GenericSpawner::Start() {
  if (!spawnables.empty()) ScheduleSpawn();
}

void GenericSpawner::Update() {
  if (HoldsObject() || spawning_ || spawnables.empty()) return;
  // Set even when nothing is scheduled: with no NewSpawn to come, the latch stays set and a
  // spawner that is not respawnable stays stopped.
  spawning_ = true;
  if (respawnable) ScheduleSpawn();
}

void GenericSpawner::ScheduleSpawn() {
  spawning_ = true;
  Invoke("NewSpawn", spawnDelay.Draw());
}

// A pooled object released back is inactive in its pool. It may be handed out again elsewhere
// later, but never before the next frame's check here has let it go.
bool GenericSpawner::HoldsObject() const { return spawned_ && (!usePoolManager || spawned_->activeSelf()); }

engine::Ref<engine::SceneObject> GenericSpawner::Make(const engine::Ref<engine::SceneObject>& chosen) {
  const engine::Ref<engine::Transform> parent =
      spawnAsChild ? engine::Ref<engine::Transform>(transform()) : engine::Ref<engine::Transform>();
  if (!usePoolManager) return engine::Instantiate(chosen, transform().position(), transform().rotation(), parent);
  const engine::Ref<engine::SceneObject> made = KORVEX::ObjectPooling::PoolManager::GetGameObjectFromPool(chosen);
  if (!made) return {};
  made->transform().SetParent(parent);
  // The pose is written after the parent, so the object ends up at the spawner whatever
  // reparenting did to its transform.
  made->transform().SetPosition(transform().position());
  made->transform().SetRotation(transform().rotation());
  return made;
}

void GenericSpawner::NewSpawn() {
  // Cleared before the early returns, so a failed attempt lets the next Update schedule another if
  // the spawner is respawnable.
  spawning_ = false;
  if (spawnables.empty()) return;
  // The index relies on Range leaving out its upper end: three spawnables give 0, 1 or 2.
  const int index = engine::Random::Range(0, static_cast<int>(spawnables.size()));
  const engine::Ref<engine::SceneObject>& chosen = spawnables[static_cast<std::size_t>(index)];
  if (!chosen) return;
  const engine::Ref<engine::SceneObject> made = Make(chosen);
  if (!made) return;
  made->SetName(spawnName);
  if (auto body = made->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(spawnIsKinematic);
  // A spawned object does not expire.
  if (auto lifeTime = made->GetComponent<LifeTime>()) engine::Destroy(lifeTime);
  spawned_ = made;
}
