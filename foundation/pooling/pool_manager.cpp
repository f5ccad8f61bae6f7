/*
 * Routes get and release requests to pools through one class-wide list that Start rebuilds. A get
 * matches the template by identity, while a release asks the live pools which one made the object.
 * Either logs an error when the search fails.
 */
#include "foundation/pooling/pool_manager.h"

#include "engine/core/find.h"
#include "engine/core/log.h"
#include "foundation/pooling/game_object_pool.h"

namespace KORVEX::ObjectPooling {

void PoolManager::Start() {
  std::vector<Registration>& pools = _gameObjectPools.get();
  // Without this, another manager's start would register the surviving pools twice.
  pools.clear();
  for (const engine::Ref<GameObjectPool>& pool : engine::FindObjectsOfType<GameObjectPool>()) {
    pools.push_back({pool, pool->gameObjectTemplate()});
  }
}

engine::Ref<engine::SceneObject> PoolManager::GetGameObjectFromPool(const engine::Ref<engine::SceneObject>& element) {
  if (element) {
    for (const Registration& registration : _gameObjectPools.get()) {
      // A live pool is asked for its present template; the recorded one serves when the pool is
      // gone.
      GameObjectPool* pool = registration.pool.get();
      const engine::Ref<engine::SceneObject>& made =
          pool ? pool->gameObjectTemplate() : registration.gameObjectTemplate;
      if (made.get() != element.get()) continue;
      if (!pool) break;
      return pool->Get();
    }
  }
  LogNotFound(element);
  return {};
}

void PoolManager::ReleaseGameObjectToPool(const engine::Ref<engine::SceneObject>& element) {
  if (engine::SceneObject* object = element.get()) {
    // A destroyed pool is passed over: no other pool can have made its objects.
    for (const Registration& registration : _gameObjectPools.get()) {
      GameObjectPool* pool = registration.pool.get();
      if (pool && pool->Made(*object)) {
        // Releasing an idle object again also ends here without an error: its pool still lists it
        // as made, and the store ignores the repeat.
        pool->Release(element);
        return;
      }
    }
  }
  LogNotFound(element);
}

void PoolManager::LogNotFound(const engine::Ref<engine::SceneObject>& element) {
  engine::Log::Error("Could not find object pool for element {}", element);
}

}  // namespace KORVEX::ObjectPooling
