/*
 * Ties an ObjectPool to one template: the store decides when to reuse, make or destroy, and the
 * callbacks given to it in Awake do the scene work. Make and DestroyMade keep the object list and
 * the id set in step, and Made answers from the ids. Awake must run before Get or Release, since
 * both dereference the optional store.
 */
#include "foundation/pooling/game_object_pool.h"

#include "engine/core/instantiate.h"

namespace KORVEX::ObjectPooling {

// The store's callbacks capture `this`, so the copy builds its own store in Awake.
GameObjectPool::GameObjectPool(const GameObjectPool& other)
    : Behaviour(other), _gameObjectTemplate(other._gameObjectTemplate), _poolObjectSoftcap(other._poolObjectSoftcap) {}

void GameObjectPool::Awake() {
  ObjectPool::Operations operations{
      [this] { return Make(); },
      [](const engine::Ref<engine::SceneObject>& object) { object->SetActive(true); },
      [this](const engine::Ref<engine::SceneObject>& object) { Deactivate(object); },
      [this](const engine::Ref<engine::SceneObject>& object) { DestroyMade(object); },
  };
  // With a soft cap of 50, room is reserved for 50 idle objects, and a release that finds 100 idle
  // destroys its object.
  _pool.emplace(std::move(operations), _poolObjectSoftcap, 2 * _poolObjectSoftcap);
}

bool GameObjectPool::Made(const engine::SceneObject& object) const { return madeIds_.contains(object.GetInstanceID()); }

engine::Ref<engine::SceneObject> GameObjectPool::Get() { return _pool->Get(); }

void GameObjectPool::Release(const engine::Ref<engine::SceneObject>& object) { _pool->Release(object); }

engine::Ref<engine::SceneObject> GameObjectPool::Make() {
  engine::Ref<engine::SceneObject> made(engine::Instantiate(_gameObjectTemplate, transform()));
  _pooledObjects.push_back(made);
  madeIds_.insert(made->GetInstanceID());
  return made;
}

void GameObjectPool::Deactivate(const engine::Ref<engine::SceneObject>& object) {
  object->transform().SetParent(transform(), true);
  object->SetActive(false);
}

void GameObjectPool::DestroyMade(const engine::Ref<engine::SceneObject>& object) {
  madeIds_.erase(object->GetInstanceID());
  std::erase_if(_pooledObjects,
                [&](const engine::Ref<engine::SceneObject>& made) { return made.get() == object.get(); });
  engine::Destroy(object);
}

}  // namespace KORVEX::ObjectPooling
