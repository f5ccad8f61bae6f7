/*
 * Returns its own object to the pool, at once or after a delay, or another object it is given; the
 * last does not raise _onRelease.
 */
#include "foundation/pooling/pooled_object_releaser.h"

#include "engine/core/scene_object.h"
#include "foundation/pooling/pool_manager.h"

namespace KORVEX::ObjectPooling {

void PooledObjectReleaser::Release() {
  _onRelease.Invoke();
  PoolManager::ReleaseGameObjectToPool(sceneObject());
}

void PooledObjectReleaser::Release(const engine::Ref<engine::SceneObject>& object) {
  PoolManager::ReleaseGameObjectToPool(object);
}

void PooledObjectReleaser::Release(float delay) {
  if (delayedRelease_.IsRunning()) return;
  delayedRelease_ = StartRoutine(ReleaseAfter(delay));
}

engine::Routine PooledObjectReleaser::ReleaseAfter(float delay) {
  co_await engine::Seconds(delay);
  // Forgotten before Release, so listeners of _onRelease no longer find this one pending.
  delayedRelease_ = {};
  Release();
}

}  // namespace KORVEX::ObjectPooling
