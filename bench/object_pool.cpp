// Handing out and taking back a batch of short-lived objects: through an object pool against
// instantiating and destroying copies of the same template. Both sides step one frame per batch,
// the frame in which the destroys take effect.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/per_item.h"
#include "engine/core/core.h"
#include "foundation/pooling/game_object_pool.h"
#include "foundation/pooling/pool_manager.h"

namespace {

using KORVEX::ObjectPooling::GameObjectPool;
using KORVEX::ObjectPooling::PoolManager;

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

// A pool sized for the whole batch, as a game sizes its pools for the objects it keeps in play.
void MakePool(const engine::Ref<engine::SceneObject>& projectile, int batch) {
  engine::SceneObject& holder = engine::CreateObject("Pool");
  holder.SetActive(false);
  auto& pool = holder.AddComponent<GameObjectPool>();
  pool._gameObjectTemplate = projectile;
  pool._poolObjectSoftcap = batch;
  holder.SetActive(true);
  engine::CreateObject("PoolManager").AddComponent<PoolManager>();
}

void GetAndRelease(std::vector<engine::Ref<engine::SceneObject>>& inUse,
                   const engine::Ref<engine::SceneObject>& projectile, int batch) {
  for (int i = 0; i < batch; ++i) inUse.push_back(PoolManager::GetGameObjectFromPool(projectile));
  for (const auto& object : inUse) PoolManager::ReleaseGameObjectToPool(object);
  inUse.clear();
}

void PoolGetAndRelease(benchmark::State& state) {
  const auto batch = static_cast<int>(state.range(0));
  engine::Runtime runtime;
  const auto projectile = MakeTemplate();
  MakePool(projectile, batch);
  runtime.Step();
  std::vector<engine::Ref<engine::SceneObject>> inUse;
  inUse.reserve(static_cast<std::size_t>(batch));
  // The first round fills the pool; the measured ones reuse what it made.
  GetAndRelease(inUse, projectile, batch);
  runtime.Step();
  for (auto _ : state) {
    GetAndRelease(inUse, projectile, batch);
    runtime.Step();
  }
  bench::PerItem(state, batch);
}

void InstantiateAndDestroy(benchmark::State& state) {
  const auto batch = static_cast<int>(state.range(0));
  engine::Runtime runtime;
  const auto projectile = MakeTemplate();
  runtime.Step();
  std::vector<engine::Ref<engine::SceneObject>> inUse;
  inUse.reserve(static_cast<std::size_t>(batch));
  for (auto _ : state) {
    for (int i = 0; i < batch; ++i) inUse.emplace_back(engine::Instantiate(projectile));
    for (const auto& object : inUse) engine::Destroy(engine::Ref<engine::Object>(object));
    inUse.clear();
    runtime.Step();
  }
  bench::PerItem(state, batch);
}

BENCHMARK(PoolGetAndRelease)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(InstantiateAndDestroy)->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace
