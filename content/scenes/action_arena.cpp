#include "content/scenes/action_arena.h"

#include <memory>
#include <string>
#include <vector>

#include "action/actor_character_data.h"
#include "action/actors/character_stat_meter.h"
#include "action/actors/quarn_damage_dealer.h"
#include "action/actors/quarn_factions.h"
#include "action/advanced_spawner.h"
#include "action/buff_display.h"
#include "action/quarn_actor.h"
#include "action/quarn_damage_handler.h"
#include "content/scenes/ui_kit.h"
#include "engine/core/layer_mask.h"
#include "engine/core/log.h"
#include "engine/core/tags.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/pooling/game_object_pool.h"
#include "foundation/timers/quarn_timer.h"
#include "game/player/player_markers.h"
#include "game/player_controller.h"

namespace content {
namespace {

using KORVEX::Actors::CharacterStatMeter;
using KORVEX::Actors::QuarnActor;
using ui::Child;
using ui::Label;

constexpr float kArenaRadius = 12.0f;

std::shared_ptr<KORVEX::Actors::ActorCharacterData> PlayerDefinition() {
  auto definition = std::make_shared<KORVEX::Actors::ActorCharacterData>();
  definition->name = "Player";
  definition->maxHealth = 100;
  definition->health = 100;
  definition->maxShield = 40;
  definition->baseDamage = 10;
  return definition;
}

// The player's fists: a trigger around the character that hits what comes close.
void BuildStrike(engine::SceneObject& player, QuarnActor& actor) {
  engine::SceneObject& strike = Child(player, "Strike");
  // A reach, not a body: the fighters look through it.
  strike.SetLayer(engine::LayerMask::NameToLayer("Ignore Raycast"));
  strike.AddComponent<engine::SphereCollider>().SetRadius(1.5f);
  auto& dealer = strike.AddComponent<KORVEX::Actors::QuarnDamageDealer>();
  dealer.disableColliderOnTrigger = false;
  dealer.damageType = SolvaneGames::DamageType::Crush;
  dealer.damageRange = {8, 12};
  dealer.damageInfo->owner = actor;
}

void BuildPlayerCharacter(engine::SceneObject& player, const ActionTemplates& templates) {
  player.SetActive(false);
  player.SetLayer(kPlayerLayer);
  player.AddComponent<KORVEX::Actors::QuarnFactions>().primaryFaction = {templates.playerFaction, 100};
  player.AddComponent<Player>();
  player.AddComponent<PlayerController>();
  player.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
  // The body the fighters' eyes find: a little wider than the hit box, so their sight meets the
  // character itself.
  auto& frame = player.AddComponent<engine::BoxCollider>();
  frame.SetSize({0.9f, 2.0f, 0.9f});
  frame.SetCenter({0.0f, 1.0f, 0.0f});
  auto& handler = player.AddComponent<KORVEX::Actors::QuarnDamageHandler>();
  auto& actor = player.AddComponent<QuarnActor>();
  handler.actor = actor;
  actor.actorType = QuarnActor::ActorType::PlayerCharacter;
  actor.characterDefinition = PlayerDefinition();
  actor.useActorDataName = false;
  actor.removeTime = 3.0f;
  // The hit box projectiles stick to.
  engine::SceneObject& body = Child(player, "Body");
  body.SetTag("LocalPlayer");
  body.SetLayer(kPlayerLayer);
  auto& hitBox = body.AddComponent<engine::BoxCollider>();
  hitBox.SetSize({0.8f, 2.0f, 0.8f});
  hitBox.SetCenter({0.0f, 1.0f, 0.0f});
  BuildStrike(player, actor);
  player.SetActive(true);
}

void AddPool(engine::SceneObject& pools, const engine::Ref<engine::SceneObject>& made, int softCap) {
  engine::SceneObject& object = Child(pools, made->name() + "Pool", false);
  auto& pool = object.AddComponent<KORVEX::ObjectPooling::GameObjectPool>();
  pool._gameObjectTemplate = made;
  pool._poolObjectSoftcap = softCap;
  object.SetActive(true);
}

// Each point brings one fighter of its faction from the pool when the arena opens. Left inactive:
// the pools are registered once the scene is up.
engine::SceneObject& BuildSpawnPoint(engine::Scene& scene, const std::string& name, engine::Vector3 at,
                                     const engine::Ref<engine::SceneObject>& fighter) {
  engine::SceneObject& point = scene.CreateObject(name);
  point.SetActive(false);
  point.transform().SetPosition(at);
  auto& spawner = point.AddComponent<AdvancedSpawner>();
  spawner._spawnableObjects = {{fighter, 1.0f}};
  spawner._popForce = 0.0f;
  spawner._popRadius = 0.5f;
  spawner._verticalOffset = 0.0f;
  return point;
}

engine::SceneObject& BuildLootCrate(engine::Scene& scene, const ActionTemplates& templates) {
  engine::SceneObject& crate = scene.CreateObject("LootCrate");
  crate.SetActive(false);
  crate.transform().SetPosition({3.0f, 0.0f, 3.0f});
  crate.AddComponent<AdvancedSpawner>()._spawnableObjects = {{templates.healthLoot, 1.0f},
                                                             {templates.shieldLoot, 1.0f}};
  return crate;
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

CharacterStatMeter& HudMeter(engine::SceneObject& hud, const std::string& name,
                             CharacterStatMeter::CharacterStats stat) {
  engine::SceneObject& object = Child(hud, name, false);
  auto& bar = object.AddComponent<engine::Image>();
  bar.type = engine::Image::Type::Filled;
  auto& meter = object.AddComponent<CharacterStatMeter>();
  meter.sourceStat = stat;
  meter.useWorldSpace = false;
  meter.progressMeterType = CharacterStatMeter::ProgressMeterType::Image;
  meter.progressMeterImage = bar;
  meter.textFieldType = CharacterStatMeter::TextFieldType::RichText;
  meter.richTextField = Label(object, "Text");
  return meter;
}

// The player's own meters and the buff container, which the pick-ups ask about shields.
void BuildPlayerHud(engine::Scene& scene) {
  engine::SceneObject& hud = scene.CreateObject("PlayerHud");
  hud.AddComponent<engine::Canvas>();
  CharacterStatMeter& health = HudMeter(hud, "HealthMeter", CharacterStatMeter::CharacterStats::Health);
  health.autoFindPlayer = true;
  health.sceneObject().SetActive(true);
  CharacterStatMeter& kills = HudMeter(hud, "KillsMeter", CharacterStatMeter::CharacterStats::Kills);
  kills.useQuarnActor = false;
  kills.displayMinMaxValues = false;
  kills.displayPercentage = false;
  kills.sceneObject().SetActive(true);
  Child(hud, "Buffs").AddComponent<BuffDisplay>();
}

}  // namespace

void BuildActionArena(engine::Scene& scene, const ActionTemplates& templates, engine::SceneObject& player) {
  if (!engine::Tags::IsDefined("LocalPlayer")) engine::Tags::Add("LocalPlayer");
  BuildPlayerCharacter(player, templates);
  BuildFloor(scene);
  engine::SceneObject& pools = scene.CreateObject("_ArenaPools");
  AddPool(pools, templates.raider, 4);
  AddPool(pools, templates.brute, 4);
  AddPool(pools, templates.healthLoot, 4);
  AddPool(pools, templates.shieldLoot, 4);
  OpenArena(scene, {BuildSpawnPoint(scene, "RaiderSpawnNorth", {0.0f, 0.0f, kArenaRadius}, templates.raider),
                    BuildSpawnPoint(scene, "RaiderSpawnEast", {kArenaRadius, 0.0f, 0.0f}, templates.raider),
                    BuildSpawnPoint(scene, "BruteSpawnSouth", {0.0f, 0.0f, -kArenaRadius}, templates.brute),
                    BuildSpawnPoint(scene, "BruteSpawnWest", {-kArenaRadius, 0.0f, 0.0f}, templates.brute),
                    BuildLootCrate(scene, templates)});
  BuildPlayerHud(scene);
}

}  // namespace content
