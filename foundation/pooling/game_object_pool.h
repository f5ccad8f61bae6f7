#pragma once

#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "foundation/pooling/object_pool.h"

namespace KORVEX::ObjectPooling {

class PoolManager;

// The objects made from one template. An object is idle (inactive, a child of the pool, held in
// `pool`) or in use (active, wherever its caller put it); `pooledObjects` lists every object
// made and not destroyed, and tells which pool owns an object. Getting and releasing go
// through PoolManager.
class GameObjectPool : public engine::Behaviour {
  ENGINE_COMPONENT(GameObjectPool)

 public:
  GameObjectPool() = default;
  // A copy takes the settings, not the objects.
  GameObjectPool(const GameObjectPool& other);

  engine::Ref<engine::SceneObject> _gameObjectTemplate;
  // The pool keeps at most twice this number of idle objects.
  int _poolObjectSoftcap = 50;

  const engine::Ref<engine::SceneObject>& gameObjectTemplate() const { return _gameObjectTemplate; }
  // Empty until the pool has awoken.
  const std::optional<ObjectPool>& pool() const { return _pool; }
  const std::vector<engine::Ref<engine::SceneObject>>& pooledObjects() const { return _pooledObjects; }
  bool Made(const engine::SceneObject& object) const;

  void Awake() override;

 private:
  friend class PoolManager;
  engine::Ref<engine::SceneObject> Get();
  void Release(const engine::Ref<engine::SceneObject>& object);

  engine::Ref<engine::SceneObject> Make();
  void Deactivate(const engine::Ref<engine::SceneObject>& object);
  void DestroyMade(const engine::Ref<engine::SceneObject>& object);

  std::vector<engine::Ref<engine::SceneObject>> _pooledObjects;
  // The instance ids of _pooledObjects, so a release finds its pool at once.
  std::unordered_set<int> madeIds_;
  std::optional<ObjectPool> _pool;
};

}  // namespace KORVEX::ObjectPooling
