#include "content/scenes/action_arena.h"

#include <string>
#include <vector>

#include "action/generic_spawner.h"
#include "content/scenes/arena_hud.h"
#include "content/scenes/arena_player.h"
#include "content/scenes/arena_props.h"
#include "content/scenes/ui_kit.h"
#include "engine/core/log.h"
#include "engine/core/tags.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "foundation/pooling/game_object_pool.h"
#include "foundation/timers/quarn_timer.h"

namespace content {
namespace {

using ui::Child;

constexpr float kArenaRadius = 12.0f;

void AddPool(engine::SceneObject& pools, const engine::Ref<engine::SceneObject>& made, int softCap) {
  engine::SceneObject& object = Child(pools, made->name() + "Pool", false);
  auto& pool = object.AddComponent<KORVEX::ObjectPooling::GameObjectPool>();
  pool._gameObjectTemplate = made;
  pool._poolObjectSoftcap = softCap;
  object.SetActive(true);
}

void BuildPools(engine::Scene& scene, const ActionTemplates& templates) {
  engine::SceneObject& pools = scene.CreateObject("_ArenaPools");
  AddPool(pools, templates.raider, 4);
  AddPool(pools, templates.brute, 4);
  AddPool(pools, templates.healthLoot, 4);
  AddPool(pools, templates.shieldLoot, 4);
  AddPool(pools, templates.buffMeter, 4);
  AddPool(pools, templates.playerShot, 8);
  AddPool(pools, templates.turretShot, 4);
}

// Each point keeps one fighter of its faction in the arena, from the pool: soon after the arena
// opens, and again a moment after its fighter's body has gone back to the pool, so the round goes
// on until the player's last life. Left inactive: the pools are registered once the scene is up.
engine::SceneObject& BuildSpawnPoint(engine::Scene& scene, const std::string& name, engine::Vector3 at,
                                     const engine::Ref<engine::SceneObject>& fighter) {
  engine::SceneObject& point = scene.CreateObject(name);
  point.SetActive(false);
  point.transform().SetPosition(at);
  auto& spawner = point.AddComponent<GenericSpawner>();
  spawner.spawnables = {fighter};
  spawner.spawnName = fighter->name();
  spawner.respawnable = true;
  spawner.spawnAsChild = false;
  spawner.usePoolManager = true;
  return point;
}

void BuildFloor(engine::Scene& scene) {
  engine::SceneObject& floor = scene.CreateObject("ArenaFloor");
  floor.transform().SetPosition({0.0f, -0.5f, 0.0f});
  floor.AddComponent<engine::BoxCollider>().SetSize({2.0f * kArenaRadius + 6.0f, 1.0f, 2.0f * kArenaRadius + 6.0f});
}

// The walkable mesh is baked from the floor once the scene's colliders are in the world.
void BakeArenaMesh() {
  engine::NavMeshBuildSettings settings;
  settings.cellSize = 0.2f;
  engine::Physics::SyncTransforms();
  if (!engine::NavMesh::BakeFromColliders(settings)) engine::Log::Error("The arena's navigation mesh did not bake");
}

// A countdown of no length, whose start comes once the scene's objects (the pool manager
// among them) have started.
void OpenArena(engine::Scene& scene, std::vector<engine::Ref<engine::SceneObject>> spawners) {
  auto& opening = scene.CreateObject("_ArenaOpening").AddComponent<KORVEX::QuarnTimer>();
  opening.timeStartEvent.Bind([spawners = std::move(spawners)] {
    BakeArenaMesh();
    for (const engine::Ref<engine::SceneObject>& spawner : spawners) {
      if (spawner) spawner->SetActive(true);
    }
  });
}

}  // namespace

void BuildActionArena(engine::Scene& scene, const ActionTemplates& templates, engine::SceneObject& player) {
  if (!engine::Tags::IsDefined("LocalPlayer")) engine::Tags::Add("LocalPlayer");
  BuildArenaPlayer(player, templates);
  BuildFloor(scene);
  BuildPools(scene, templates);
  BuildArenaTurret(scene, templates);
  BuildArenaBarrels(scene, templates);
  OpenArena(scene, {BuildSpawnPoint(scene, "RaiderSpawnNorth", {0.0f, 0.0f, kArenaRadius}, templates.raider),
                    BuildSpawnPoint(scene, "RaiderSpawnEast", {kArenaRadius, 0.0f, 0.0f}, templates.raider),
                    BuildSpawnPoint(scene, "BruteSpawnSouth", {0.0f, 0.0f, -kArenaRadius}, templates.brute),
                    BuildSpawnPoint(scene, "BruteSpawnWest", {-kArenaRadius, 0.0f, 0.0f}, templates.brute)});
  BuildLootDrop(scene, templates);
  BuildArenaHud(scene);
}

}  // namespace content
