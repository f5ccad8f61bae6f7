#include <gtest/gtest.h>

#include <vector>

#include "action/advanced_spawner.h"
#include "action/despawn_out_of_frustum.h"
#include "action/fly_text.h"
#include "action/generic_spawner.h"
#include "action/life_time.h"
#include "action/remove_on_platform.h"
#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/fx/camera.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/events/game_events.h"
#include "foundation/pooling/game_object_pool.h"
#include "foundation/pooling/pool_manager.h"
#include "tests/support/engine_test.h"

namespace {

using KORVEX::ObjectPooling::GameObjectPool;
using KORVEX::ObjectPooling::PoolManager;
using SolvaneGames::Events::GameEvents;

class SpawnersTest : public test_support::EngineTest {
 protected:
  SpawnersTest() {
    coin = engine::CreateTemplate("Coin", [](engine::SceneObject& root) { root.AddComponent<engine::Rigidbody>(); });
    engine::SceneObject& poolObject = engine::CreateObject("Pool");
    poolObject.SetActive(false);
    pool = &poolObject.AddComponent<GameObjectPool>();
    pool->_gameObjectTemplate = coin;
    poolObject.SetActive(true);
    engine::CreateObject("PoolManager").AddComponent<PoolManager>();
    runtime.Step();
  }

  AdvancedSpawner& CreateLootSpawner(float chance) {
    engine::SceneObject& object = engine::CreateObject("Chest");
    object.SetActive(false);
    auto& spawner = object.AddComponent<AdvancedSpawner>();
    spawner._spawnableObjects = {{coin, chance}};
    object.SetActive(true);
    return spawner;
  }

  int CoinsOut() const {
    int out = 0;
    for (const auto& made : pool->pooledObjects()) out += made && made->activeSelf() ? 1 : 0;
    return out;
  }

  engine::Ref<engine::SceneObject> coin;
  GameObjectPool* pool = nullptr;
};

TEST_F(SpawnersTest, ALootEntryOfChanceOneAlwaysSpawnsAndOfChanceZeroPracticallyNever) {
  auto& sure = CreateLootSpawner(1.0f);
  EXPECT_EQ(CoinsOut(), 1);
  EXPECT_FALSE(sure.enabled()) << "disabled after its burst";
  const auto placed = engine::FindObjectOfType<engine::Rigidbody>();
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->transform().position().y, -1.0f) << "at the set height itself";
  auto& never = CreateLootSpawner(0.0f);
  for (int burst = 0; burst < 50; ++burst) GameEvents::Gameplay::spawnLoot.Raise(never);
  EXPECT_EQ(CoinsOut(), 1);
}

TEST_F(SpawnersTest, ABurstSpawnerBurstsOnEachEnablingAndOnItsOwnLootCall) {
  auto& spawner = CreateLootSpawner(1.0f);
  spawner.SetEnabled(true);
  EXPECT_EQ(CoinsOut(), 2);
  GameEvents::Gameplay::spawnLoot.Raise(spawner);
  EXPECT_EQ(CoinsOut(), 3) << "heard while disabled";
  auto& other = CreateLootSpawner(1.0f);
  GameEvents::Gameplay::spawnLoot.Raise(other);
  EXPECT_EQ(CoinsOut(), 5) << "each burst only for the spawner named";
}

class SpawnPointTest : public test_support::EngineTest {
 protected:
  SpawnPointTest() {
    runtime.SetFrameStep(0.25);
    tank = engine::CreateTemplate("Tank", [](engine::SceneObject& root) {
      root.AddComponent<engine::Rigidbody>();
      root.AddComponent<LifeTime>().Lifetime = 0.5f;
    });
  }

  GenericSpawner& CreateSpawnPoint(bool respawnable, std::vector<engine::Ref<engine::SceneObject>> spawnables) {
    engine::SceneObject& object = engine::CreateObject("SpawnPoint");
    object.SetActive(false);
    auto& spawner = object.AddComponent<GenericSpawner>();
    spawner.respawnable = respawnable;
    spawner.spawnDelay = {0.5f, 0.5f};
    spawner.spawnables = std::move(spawnables);
    object.SetActive(true);
    return spawner;
  }

  engine::Ref<engine::SceneObject> tank;
};

TEST_F(SpawnPointTest, ASpawnPointRespawnsOnlyWhenRespawnable) {
  for (bool respawnable : {true, false}) {
    SCOPED_TRACE(respawnable);
    auto& spawner = CreateSpawnPoint(respawnable, {tank});
    runtime.AdvanceSeconds(1.0);
    const engine::Ref<engine::SceneObject> first = spawner.spawned();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), "Spawned");
    EXPECT_EQ(first->transform().parent(), engine::Ref<engine::Transform>(spawner.transform()));
    EXPECT_TRUE(first->GetComponent<engine::Rigidbody>()->isKinematic());
    runtime.AdvanceSeconds(1.0);
    EXPECT_TRUE(first) << "its lifetime was taken away";
    engine::Destroy(first);
    runtime.AdvanceSeconds(2.0);
    EXPECT_EQ(static_cast<bool>(spawner.spawned()), respawnable);
  }
}

TEST_F(SpawnPointTest, APooledSpawnPointBringsItsObjectBackOnceItIsInItsPoolAgain) {
  engine::SceneObject& poolObject = engine::CreateObject("TankPool");
  poolObject.SetActive(false);
  poolObject.AddComponent<GameObjectPool>()._gameObjectTemplate = tank;
  poolObject.SetActive(true);
  engine::CreateObject("PoolManager").AddComponent<PoolManager>();
  runtime.Step();
  auto& spawner = CreateSpawnPoint(true, {tank});
  spawner.usePoolManager = true;
  spawner.spawnAsChild = false;
  spawner.transform().SetPosition({4, 0, 2});
  runtime.AdvanceSeconds(1.0);
  const engine::Ref<engine::SceneObject> first = spawner.spawned();
  ASSERT_TRUE(first);
  EXPECT_TRUE(poolObject.GetComponent<GameObjectPool>()->Made(*first)) << "from the pool";
  EXPECT_EQ(first->transform().position(), engine::Vector3(4, 0, 2));
  EXPECT_FALSE(first->transform().parent());
  PoolManager::ReleaseGameObjectToPool(first);
  runtime.AdvanceSeconds(0.25);
  EXPECT_FALSE(first->activeSelf()) << "the delay runs first";
  runtime.AdvanceSeconds(1.0);
  EXPECT_EQ(spawner.spawned(), first) << "the pool hands out the same object again";
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(first->transform().position(), engine::Vector3(4, 0, 2));
}

TEST_F(SpawnPointTest, ASpawnPointWithoutSpawnablesNeverSchedulesOne) {
  auto& spawner = CreateSpawnPoint(true, {});
  runtime.AdvanceSeconds(2.0);
  EXPECT_FALSE(spawner.IsInvoking());
  EXPECT_FALSE(spawner.spawned());
}

class FlyTextTest : public test_support::EngineTest {
 protected:
  FlyText& CreateText() {
    runtime.SetFrameStep(0.125);
    engine::SceneObject& object = engine::CreateObject("FlyText");
    object.transform().SetPosition({1, 2, 3});
    return object.AddComponent<FlyText>();
  }
};

TEST_F(FlyTextTest, AFlyTextRisesHalfAUnitAndGoesAfterOneSecondOfGameTime) {
  auto& text = CreateText();
  const engine::Ref<engine::SceneObject> object(text.sceneObject());
  runtime.AdvanceSeconds(0.5);
  EXPECT_NEAR(object->transform().position().y, 2.25f, 1e-4f);
  runtime.AdvanceSeconds(0.5);
  EXPECT_NEAR(object->transform().position().y, 2.5f, 1e-4f);
  runtime.Step();
  EXPECT_FALSE(object);
}

TEST_F(FlyTextTest, AtTimeScaleZeroAFlyTextStandsStill) {
  auto& text = CreateText();
  const engine::Ref<engine::SceneObject> object(text.sceneObject());
  engine::Time::SetTimeScale(0.0f);
  runtime.AdvanceSeconds(3.0);
  ASSERT_TRUE(object);
  EXPECT_EQ(object->transform().position().y, 2.0f);
}

class FrustumTest : public test_support::EngineTest {
 protected:
  FrustumTest() {
    engine::SceneObject& eye = engine::CreateObject("Camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<engine::Camera>().SetAspect(1.0f);
    crate = engine::CreateTemplate("Crate", [](engine::SceneObject& root) {
      root.AddComponent<engine::BoxCollider>();
      root.AddComponent<SolvaneGames::DespawnOutOfFrustum>();
    });
    engine::SceneObject& poolObject = engine::CreateObject("Pool");
    poolObject.SetActive(false);
    poolObject.AddComponent<GameObjectPool>()._gameObjectTemplate = crate;
    poolObject.SetActive(true);
    engine::CreateObject("PoolManager").AddComponent<PoolManager>();
    runtime.Step();
  }

  engine::Ref<engine::SceneObject> crate;
};

TEST_F(FrustumTest, AnObjectHalfInViewIsKeptAndOneWhollyOutIsReleased) {
  // Ten units ahead, the view's edge lies tan(30°) × 10 ≈ 5.77 to the side.
  const auto straddling = PoolManager::GetGameObjectFromPool(crate);
  straddling->transform().SetPosition({5.77f, 0, 10});
  const auto outside = PoolManager::GetGameObjectFromPool(crate);
  outside->transform().SetPosition({8, 0, 10});
  runtime.StepFrames(2);
  EXPECT_TRUE(straddling->activeSelf());
  EXPECT_FALSE(outside->activeSelf()) << "back in its pool";
  EXPECT_TRUE(straddling->GetComponent<engine::BoxCollider>()->isTrigger());
}

class RemoveOnPlatformTest : public test_support::EngineTest {};

struct PlatformCase {
  bool android, iOS, standalone, destroy;
  bool active, alive;
};

TEST_F(RemoveOnPlatformTest, OnlyTheAndroidFlagRemovesAnObject) {
  const PlatformCase cases[] = {
      {false, false, false, false, true, true},
      {true, false, false, false, false, true},
      {true, false, false, true, false, false},
      {false, true, true, true, true, true},
  };
  for (const auto& [android, iOS, standalone, destroy, active, alive] : cases) {
    SCOPED_TRACE(testing::Message() << android << iOS << standalone << destroy);
    engine::SceneObject& object = engine::CreateObject("DesktopOnly");
    object.SetActive(false);
    auto& remover = object.AddComponent<RemoveOnPlatform>();
    remover.removeOnAndroid = android;
    remover.removeOnIOS = iOS;
    remover.removeOnStandalone = standalone;
    remover.destroyInsteadOfDeactivate = destroy;
    object.SetActive(true);
    const engine::Ref<engine::SceneObject> handle(object);
    runtime.Step();
    ASSERT_EQ(static_cast<bool>(handle), alive);
    if (alive) {
      EXPECT_EQ(handle->activeSelf(), active);
    }
  }
}

}  // namespace
