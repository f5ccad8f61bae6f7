// Handing out and taking back a batch of short-lived objects: through an object pool against
// instantiating and destroying copies of the same template. Both sides step one frame per batch,
// the frame in which the destroys take effect.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/core.h"
#include "foundation/pooling/game_object_pool.h"
#include "foundation/pooling/pool_manager.h"

namespace {

using KORVEX::ObjectPooling::GameObjectPool;
using KORVEX::ObjectPooling::PoolManager;

constexpr int kBatch = 64;

class Spin : public engine::Behaviour {
  ENGINE_COMPONENT(Spin)

 public:
  float speed = 90.0f;
  void Update() override { transform().Rotate({0, speed * engine::Time::deltaTime(), 0}); }
};

// A projectile-like template: a root with a behaviour and two children.
engine::Ref<engine::SceneObject> MakeTemplate() {
  return engine::CreateTemplate("Projectile", [](engine::SceneObject& root) {
    root.AddComponent<Spin>();
    for (const char* name : {"Trail", "Glow"}) {
      engine::SceneObject& child = engine::CreateObject(name);
      child.transform().SetParent(engine::Ref<engine::Transform>(root.transform()), false);
    }
  });
}

void PoolGetAndRelease(benchmark::State& state) {
  engine::Runtime runtime;
  const auto projectile = MakeTemplate();
  auto& pool = engine::CreateObject("Pool").AddComponent<GameObjectPool>();
  pool._gameObjectTemplate = projectile;
  engine::CreateObject("PoolManager").AddComponent<PoolManager>();
  runtime.Step();
  std::vector<engine::Ref<engine::SceneObject>> inUse;
  inUse.reserve(kBatch);
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) inUse.push_back(PoolManager::GetGameObjectFromPool(projectile));
    for (const auto& object : inUse) PoolManager::ReleaseGameObjectToPool(object);
    inUse.clear();
    runtime.Step();
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
}

void InstantiateAndDestroy(benchmark::State& state) {
  engine::Runtime runtime;
  const auto projectile = MakeTemplate();
  runtime.Step();
  std::vector<engine::Ref<engine::SceneObject>> inUse;
  inUse.reserve(kBatch);
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) inUse.emplace_back(engine::Instantiate(projectile));
    for (const auto& object : inUse) engine::Destroy(engine::Ref<engine::Object>(object));
    inUse.clear();
    runtime.Step();
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
}

BENCHMARK(PoolGetAndRelease);
BENCHMARK(InstantiateAndDestroy);

}  // namespace
