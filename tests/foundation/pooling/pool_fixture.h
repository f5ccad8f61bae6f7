/*
 * Supplies pool tests with templates, pools and a running manager. A test calls Template,
 * CreatePool and StartPoolManager in that order before Get, or the lookup finds no pool. Get and
 * Release go through the manager's static functions, while IdleCount asks the pool directly, so a
 * test can compare what callers receive with what the pool holds.
 */
#pragma once

#include <string>

#include "engine/core/core.h"
#include "foundation/pooling/game_object_pool.h"
#include "foundation/pooling/pool_manager.h"
#include "tests/foundation/foundation_test.h"

namespace foundation_testing {

// Pools of templates made in code; a pool manager registers the pools present when it starts.
class PoolTest : public FoundationTest {
 protected:
  engine::Ref<engine::SceneObject> Template(const std::string& name,
                                            const std::function<void(engine::SceneObject&)>& build = {}) {
    return engine::CreateTemplate(name, [&](engine::SceneObject& root) {
      // Calling an empty std::function throws, so a template without a build step is left bare.
      if (build) build(root);
    });
  }

  KORVEX::ObjectPooling::GameObjectPool& CreatePool(const engine::Ref<engine::SceneObject>& made, int softcap = 50,
                                                    const std::string& name = "Pool") {
    engine::SceneObject& object = engine::CreateObject(name);
    // Inactive until the template and cap are set, so code run on activation finds both in place.
    object.SetActive(false);
    auto& pool = object.AddComponent<KORVEX::ObjectPooling::GameObjectPool>();
    pool._gameObjectTemplate = made;
    pool._poolObjectSoftcap = softcap;
    object.SetActive(true);
    return pool;
  }

  // Registration happens when the manager starts, before its first frame.
  void StartPoolManager() {
    engine::CreateObject("PoolManager").AddComponent<KORVEX::ObjectPooling::PoolManager>();
    runtime.Step();
  }

  static engine::Ref<engine::SceneObject> Get(const engine::Ref<engine::SceneObject>& made) {
    return KORVEX::ObjectPooling::PoolManager::GetGameObjectFromPool(made);
  }
  static void Release(const engine::Ref<engine::SceneObject>& object) {
    KORVEX::ObjectPooling::PoolManager::ReleaseGameObjectToPool(object);
  }
  static int IdleCount(const KORVEX::ObjectPooling::GameObjectPool& pool) { return pool.pool()->countInactive(); }
};

}  // namespace foundation_testing
