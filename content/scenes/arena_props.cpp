/*
 * Places the arena objects that act on their own: a turret with a separate sight, two explosive
 * barrels and a crate on a timer. The turret and the barrels are created inactive, filled in and
 * then activated, so their components wake with every setting in place. The crate is set up the
 * same way but left inactive, because its activation is the event that the timer brings about.
 */
#include "content/scenes/arena_props.h"

#include <string>

#include "action/advanced_spawner.h"
#include "action/ai_turret.h"
#include "action/explodable.h"
#include "action/weapon_shooter.h"
#include "content/scenes/ui_kit.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "foundation/timers/quarn_timer.h"

namespace content {
namespace {

using ui::Child;

// Game time into the round before the crate opens.
constexpr float kLootDropSeconds = 8.0f;

void BuildBarrel(engine::Scene& scene, const std::string& name, engine::Vector3 at, const ActionTemplates& templates) {
  engine::SceneObject& barrel = scene.CreateObject(name);
  barrel.SetActive(false);
  barrel.SetLayer(kPropLayer);
  barrel.transform().SetPosition(at);
  auto& body = barrel.AddComponent<engine::BoxCollider>();
  body.SetSize({0.8f, 1.2f, 0.8f});
  // Half of the 1.2 height, so the box reaches from 0 to 1.2 above the object's origin and stands
  // on the ground when placed at y = 0.
  body.SetCenter({0.0f, 0.6f, 0.0f});
  auto& explodable = barrel.AddComponent<Explodable>();
  explodable.ExplosionEffect = templates.explosion;
  explodable.durability = 20.0f;
  explodable.BlastRadius = 3.0f;
  explodable.blastDamage = {20, 40};
  // The barrels are on the prop layer themselves, so without that bit one blast would pass the
  // other barrel by.
  explodable.LayersAffected = kFighterLayers | (1 << kPropLayer);
  barrel.SetActive(true);
}

}  // namespace

// The sight turns toward the player on its own, and the turret follows it at its aim speed.
void BuildArenaTurret(engine::Scene& scene, const ActionTemplates& templates) {
  const engine::Vector3 position{0.0f, 1.5f, 10.0f};
  // A root object, not a child of the turret: as a child it would be turned along with the turret
  // that is following it.
  engine::SceneObject& sight = scene.CreateObject("TurretSight");
  sight.transform().SetPosition(position);
  engine::SceneObject& turret = scene.CreateObject("Turret");
  turret.SetActive(false);
  turret.transform().SetPosition(position);
  // A half turn about the vertical axis: from z = 10 the turret starts out facing back toward the
  // centre.
  turret.transform().SetRotation(engine::FromEuler(0.0f, 180.0f, 0.0f));
  auto& weapon = turret.AddComponent<WeaponShooter>();
  weapon.refireRate = 2.0f;
  weapon.projectilePrefab = templates.turretShot;
  weapon.muzzlePoint = Child(turret, "Muzzle").transform();
  // Local to the turret, so the muzzle turns with it; after the half turn it begins at about z =
  // 9.4.
  weapon.muzzlePoint->SetLocalPosition({0.0f, 0.0f, 0.6f});
  auto& ai = turret.AddComponent<AITurret>();
  ai.aimTransform = sight.transform();
  ai.aimSpeed = 4.0f;
  turret.SetActive(true);
}

void BuildArenaBarrels(engine::Scene& scene, const ActionTemplates& templates) {
  // The two stand 1.2 apart in x and 0.5 in z, about 1.3 in all, well within the blast radius of
  // 3. The weakest blast, 20, equals a barrel's durability, so keep these numbers in step when
  // moving or retuning them.
  BuildBarrel(scene, "BarrelNear", {1.0f, 0.0f, 7.0f}, templates);
  BuildBarrel(scene, "BarrelFar", {2.2f, 0.0f, 7.5f}, templates);
}

void BuildLootDrop(engine::Scene& scene, const ActionTemplates& templates) {
  engine::SceneObject& crate = scene.CreateObject("LootCrate");
  crate.SetActive(false);
  auto& spawner = crate.AddComponent<AdvancedSpawner>();
  spawner._spawnableObjects = {{templates.healthLoot, 1.0f}, {templates.shieldLoot, 1.0f}};
  spawner._popForce = 0.0f;
  spawner._popRadius = 0.4f;
  spawner._verticalOffset = 0.5f;
  // The timer has an object of its own because the crate is inactive until the time is up.
  auto& drop = scene.CreateObject("_LootDrop").AddComponent<KORVEX::QuarnTimer>();
  drop.quickTimerSeconds = kLootDropSeconds;
  // The crate may be gone by then, so the captured reference is tested before use.
  drop.timeUpEvent.Bind([crate = engine::Ref<engine::SceneObject>(crate)] {
    if (crate) crate->SetActive(true);
  });
}

}  // namespace content
