#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/static_reset.h"

namespace KORVEX::ObjectPooling {

class GameObjectPool;

// The registry of the pools: found by template to get an object, and by the object to release
// it. It holds the pools that were active when a pool manager last started; pools made later
// wait for the next start, and a pool destroyed since counts as not found.
class PoolManager : public engine::Behaviour {
  ENGINE_COMPONENT(PoolManager)

 public:
  struct Registration {
    engine::Ref<GameObjectPool> pool;
    // What the pool made when registered, for recognising a match after it is destroyed.
    engine::Ref<engine::SceneObject> gameObjectTemplate;
  };

  // An object of the first pool of that template, active; none (with an error logged) when no
  // live pool has it.
  static engine::Ref<engine::SceneObject> GetGameObjectFromPool(const engine::Ref<engine::SceneObject>& element);
  // Back to the pool that made it; an object no live pool made is left as it is (error logged).
  static void ReleaseGameObjectToPool(const engine::Ref<engine::SceneObject>& element);

  static const std::vector<Registration>& gameObjectPools() { return _gameObjectPools.get(); }

  void Start() override;

 private:
  static void LogNotFound(const engine::Ref<engine::SceneObject>& element);

  static inline engine::Resettable<std::vector<Registration>> _gameObjectPools;
};

}  // namespace KORVEX::ObjectPooling
