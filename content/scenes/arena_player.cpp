#include "content/scenes/arena_player.h"

#include <memory>

#include "action/actor_character_data.h"
#include "action/actors/quarn_damage_dealer.h"
#include "action/actors/quarn_factions.h"
#include "action/auto_target.h"
#include "action/auto_target_weapon.h"
#include "action/damage_receiver.h"
#include "action/quarn_actor.h"
#include "action/quarn_damage_handler.h"
#include "action/scene_placeholders.h"
#include "action/targeting_controls.h"
#include "action/trigger_collision_game_event.h"
#include "action/weapon_shooter.h"
#include "content/scenes/ui_kit.h"
#include "engine/core/layer_mask.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/player/player_markers.h"
#include "game/player_controller.h"

namespace content {
namespace {

using KORVEX::Actors::QuarnActor;
using KORVEX::Actors::QuarnDamageDealer;
using ui::Child;

// The targeting sees every spawn point from the centre.
constexpr float kTargetingRadius = 14.0f;
constexpr float kBiteRadius = 2.0f;
// The turret's shots take this much before the player falls to them.
constexpr int kShotHealth = 300;

std::shared_ptr<KORVEX::Actors::ActorCharacterData> PlayerDefinition() {
  auto definition = std::make_shared<KORVEX::Actors::ActorCharacterData>();
  definition->name = "Player";
  definition->maxHealth = 100;
  definition->health = 100;
  definition->maxShield = 40;
  definition->baseDamage = 10;
  // One life: the round ends with the character's first death.
  definition->extraLives = 0;
  return definition;
}

// A reach, not a body: the fighters' sight and the turret's aim look through it.
engine::SceneObject& Reach(engine::SceneObject& player, const char* name, float radius) {
  engine::SceneObject& reach = Child(player, name);
  reach.SetLayer(engine::LayerMask::NameToLayer("Ignore Raycast"));
  reach.AddComponent<engine::SphereCollider>().SetRadius(radius);
  return reach;
}

// The player's fists: a trigger around the character that hits what comes close.
void BuildStrike(engine::SceneObject& player, QuarnActor& actor) {
  auto& dealer = Reach(player, "Strike", 1.5f).AddComponent<QuarnDamageDealer>();
  dealer.disableColliderOnTrigger = false;
  dealer.damageType = SolvaneGames::DamageType::Crush;
  dealer.damageRange = {8, 12};
  dealer.damageInfo->owner = actor;
}

// The volume's and the bite's contacts reach the targeting on the game's collider channels.
SolvaneGames::AutoTarget& BuildTargeting(engine::SceneObject& player, const ActionTemplates& templates) {
  engine::SceneObject& volume = Reach(player, "TargetingVolume", kTargetingRadius);
  volume.AddComponent<TriggerCollisionGameEvent>();
  engine::SceneObject& bite = Reach(player, "BiteTrigger", kBiteRadius);
  bite.AddComponent<TriggerCollisionGameEvent>();
  engine::SceneObject& source = Child(player, "ReticleSource");
  source.transform().SetLocalPosition({0.0f, 2.5f, 0.0f});
  source.AddComponent<AutoTargetSource>();
  auto& targeting = player.AddComponent<SolvaneGames::AutoTarget>();
  targeting.useTargetingReticle = true;
  targeting.targetReticlePrefab = templates.targetReticle;
  targeting.positionOffset = {0.0f, 2.5f, 0.0f};
  targeting.volumeTrigger = volume.GetComponent<engine::Collider>();
  targeting.volumeForwarder = volume.AddComponent<CollisionForwarder>();
  targeting.attackTrigger = bite.GetComponent<engine::Collider>();
  targeting.attackForwarder = bite.AddComponent<CollisionForwarder>();
  return targeting;
}

// Made after the targeting, so a press that locks an enemy is seen by the gun in the same frame.
void BuildGun(engine::SceneObject& player, const ActionTemplates& templates, SolvaneGames::AutoTarget& targeting,
              QuarnActor& actor) {
  engine::SceneObject& gun = Child(player, "Gun");
  gun.transform().SetLocalPosition({0.0f, 1.2f, 0.0f});
  auto& weapon = gun.AddComponent<WeaponShooter>();
  weapon.projectilePrefab = templates.playerShot;
  weapon.muzzlePoint = Child(gun, "Muzzle").transform();
  weapon.muzzlePoint->SetLocalPosition({0.0f, 0.0f, 0.6f});
  // The hit lands around the enemy, so a barrel beside it takes its share.
  auto& impact = Child(gun, "Impact").AddComponent<QuarnDamageDealer>();
  impact.dealDamageOnEnter = false;
  impact.damageType = SolvaneGames::DamageType::Pierce;
  impact.damageRange = {9, 15};
  impact.damageRadius = 1.0f;
  impact.layerMask = kEnemyLayers | (1 << kPropLayer);
  impact.damageInfo->owner = actor;
  auto& aim = gun.AddComponent<SolvaneGames::AutoTargetWeapon>();
  aim.autoTarget = targeting;
  aim.weaponShooter = weapon;
  aim.dealer = impact;
}

}  // namespace

void BuildArenaPlayer(engine::SceneObject& player, const ActionTemplates& templates) {
  player.SetActive(false);
  player.SetLayer(kPlayerLayer);
  player.AddComponent<KORVEX::Actors::QuarnFactions>().primaryFaction = {templates.playerFaction, 100};
  player.AddComponent<Player>();
  player.AddComponent<PlayerController>();
  player.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
  // The body the fighters' eyes and the turret find: a little wider than the hit box, so their
  // rays meet the character itself.
  auto& frame = player.AddComponent<engine::BoxCollider>();
  frame.SetSize({0.9f, 2.0f, 0.9f});
  frame.SetCenter({0.0f, 1.0f, 0.0f});
  player.AddComponent<SolvaneGames::DamageReceiver>().health = kShotHealth;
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
  BuildGun(player, templates, BuildTargeting(player, templates), actor);
  player.SetActive(true);
}

}  // namespace content
