/*
 * Makes the templates of two computer-controlled fighters and of the claw swipe they share.
 * CreateFighterTemplates sets up the tag, layers, factions and swipe first, because BuildFighter
 * needs them; that adds the body, identity, rewards and meter, and ends with BuildFighterMind for
 * movement, sight and attack. A blow runs through several of these parts: the "Attack" trigger
 * starts the swing, an event halfway through it activates the ability, and the ability's effect
 * brings out the swipe, which does the harm. The parts are joined by plain strings, so a parameter
 * or event has to be renamed everywhere at once.
 */
#include "content/templates/fighter_templates.h"

#include <memory>
#include <string>
#include <vector>

#include "action/actor_character_data.h"
#include "action/actors/actor_ability.h"
#include "action/actors/character_stat_meter.h"
#include "action/actors/quarn_animator.h"
#include "action/actors/quarn_combatant.h"
#include "action/actors/quarn_damage_dealer.h"
#include "action/actors/quarn_factions.h"
#include "action/actors/quarn_navigator.h"
#include "action/actors/quarn_sensors.h"
#include "action/kill_rewards.h"
#include "action/life_time.h"
#include "action/quarn_actor.h"
#include "action/quarn_damage_handler.h"
#include "action/targetable.h"
#include "content/scenes/ui_kit.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/instantiate.h"
#include "engine/core/layer_mask.h"
#include "engine/core/tags.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace content {
namespace {

using KORVEX::Actors::ActorCharacterData;
using KORVEX::Actors::CharacterStatMeter;
using KORVEX::Actors::QuarnActor;
using ui::Child;
using ui::Label;

// Each call makes a new object, even for a name used before, so a faction is made once and its
// pointer passed to both its members and its enemies.
std::shared_ptr<KORVEX::Actors::FactionDefinition> Faction(const std::string& name) {
  auto faction = std::make_shared<KORVEX::Actors::FactionDefinition>();
  faction->name = name;
  return faction;
}

// The health bar floating over a fighter, shown while it is hurt.
void BuildOverheadMeter(engine::SceneObject& fighter) {
  engine::SceneObject& canvas = Child(fighter, "OverheadMeter");
  // The fighter's box ends 2.0 up, which leaves the bar 0.2 above it.
  canvas.transform().SetLocalPosition({0.0f, 2.2f, 0.0f});
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::CanvasGroup>();
  auto& bar = canvas.AddComponent<engine::Image>();
  // Only a filled image can show a part of itself, which the meter needs to draw a fraction of the
  // health.
  bar.type = engine::Image::Type::Filled;
  auto& meter = canvas.AddComponent<CharacterStatMeter>();
  meter.sourceStat = CharacterStatMeter::CharacterStats::Health;
  meter.progressMeterType = CharacterStatMeter::ProgressMeterType::Image;
  meter.progressMeterImage = bar;
  meter.textFieldType = CharacterStatMeter::TextFieldType::RichText;
  meter.richTextField = Label(canvas, "Text");
  // Falls evenly from 1 at time 0 to 0 at time 1, so it gives 0.5 halfway.
  meter.fadeOutCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
}

// Idle and Run carry the tag "Locomotion" and Run moves the root forward; "Attack" (tag "Interact")
// swings for a second on its trigger.
std::shared_ptr<engine::AnimatorController> FighterMotions() {
  using Type = engine::AnimatorControllerParameterType;
  using Mode = engine::AnimatorConditionMode;
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters = {
      {"Speed", Type::Float}, {"moveSpeed", Type::Float}, {"Attack", Type::Trigger}, {"Respawn", Type::Trigger}};
  // Idle gives way above a "Speed" of 0.1 and Run below it; at exactly 0.1 neither condition holds
  // and the current state stays.
  engine::AnimatorState idle{"Idle", "Locomotion",          nullptr,
                             1.0f,   engine::Vector3(0.0f), {{"Run", {{Mode::Greater, "Speed", 0.1f}}}}};
  engine::AnimatorState run{
      "Run", "Locomotion", nullptr, 1.0f, engine::Vector3(0.0f, 0.0f, 4.0f), {{"Idle", {{Mode::Less, "Speed", 0.1f}}}}};
  // Without conditions, this leaves only by its exit time, at the end of the swing. It goes to
  // Idle even for a moving fighter, whose "Speed" then takes it on to Run.
  engine::AnimatorTransition back{"Idle", {}, true, 1.0f};
  // The strike lands halfway through the swing.
  auto swing = std::make_shared<engine::AnimationClip>(
      "Swing", 1.0f, false,
      std::vector<engine::AnimationEvent>{{0.1f, "AnimationEventAbilityStart", {}},
                                          {0.5f, "AnimationEventAbilityActivate", {}},
                                          {0.9f, "AnimationEventAbilityEnd", {}}});
  // The last event comes at 0.9 and the exit at 1.0, so a swing that is not cut short sends all
  // three events.
  engine::AnimatorState attack{"Attack", "Interact", swing, 1.0f, engine::Vector3(0.0f), {back}};
  engine::AnimatorTransition toAttack{"Attack", {{Mode::If, "Attack", 0.0f}}};
  // The attack hangs on the layer rather than on Idle or Run, so the trigger can start it from
  // either.
  controller->layers.push_back(
      engine::AnimatorControllerLayer{"Base Layer", 1.0f, {idle, run, attack}, "", {toAttack}});
  return controller;
}

// What a blow of the claws takes.
constexpr int kClawDamageMin = 4;
constexpr int kClawDamageMax = 8;

// The claws' reach: a short-lived trigger in front of the fighter, under it so the blow is its own,
// that hurts whatever body it meets.
void BuildSwipe(engine::SceneObject& root) {
  // Brought out at 0.5 of the swing, the swipe is gone by 0.75, before the ability's end event at
  // 0.9.
  root.AddComponent<LifeTime>().Lifetime = 0.25f;
  engine::SceneObject& reach = Child(root, "Reach");
  // With a radius of 0.6 the sphere covers 0.6 to 1.8 ahead. The fighter's own box ends 0.4 ahead,
  // so the two do not touch.
  reach.transform().SetLocalPosition({0.0f, 1.0f, 1.2f});
  reach.AddComponent<engine::SphereCollider>().SetRadius(0.6f);
  auto& dealer = reach.AddComponent<KORVEX::Actors::QuarnDamageDealer>();
  // The collider stays on after a contact, so one swipe can hurt several bodies.
  dealer.disableColliderOnTrigger = false;
  dealer.damageType = SolvaneGames::DamageType::Slash;
  dealer.damageRange = {kClawDamageMin, kClawDamageMax};
}

std::shared_ptr<KORVEX::Actors::ActorAbility> Claws(const engine::Ref<engine::SceneObject>& swipe) {
  using Ability = KORVEX::Actors::ActorAbility;
  auto claws = std::make_shared<KORVEX::Actors::ActorAbility>();
  claws->name = "Claws";
  claws->damageType = SolvaneGames::DamageType::Slash;
  // The swipe's dealer takes the same two constants, which keeps the ability's roll and the blow
  // in one range.
  claws->damageMin = kClawDamageMin;
  claws->damageMax = kClawDamageMax;
  // Between centres, a body as deep as a fighter's box and 2.0 away begins at 1.6, still within
  // the 1.8 the swipe reaches.
  claws->range = {0.0f, 2.0f};
  KORVEX::Actors::AnimatorParameter trigger;
  trigger.parameterType = KORVEX::Actors::AnimatorParameter::ParameterTypes::Trigger;
  // Has to match the trigger parameter that FighterMotions declares, or the swing never starts.
  trigger.parameterName = "Attack";
  claws->animationTriggers = {trigger};
  // The ability only rolls the blow; the swipe, made as the strike lands, delivers it.
  claws->activeAbilityEffects = {{swipe, Ability::EffectTransforms::Source_Ground, Ability::ObjectSpace::Parent_Local}};
  return claws;
}

// The parts that let a fighter see, choose its enemies, walk the arena's mesh and strike.
void BuildFighterMind(engine::SceneObject& root, const std::vector<KORVEX::Actors::ActorFaction>& enemies,
                      const engine::Ref<engine::SceneObject>& swipe) {
  root.AddComponent<engine::NavMeshAgent>();
  root.AddComponent<KORVEX::Actors::QuarnNavigator>();
  auto& skeleton = root.AddComponent<engine::Animator>();
  skeleton.SetController(FighterMotions());
  // The animator leaves the object's position alone, so Run's forward motion does not carry the
  // fighter on top of its navigation.
  skeleton.applyRootMotion = false;
  root.AddComponent<KORVEX::Actors::QuarnAnimator>();
  engine::SceneObject& eyes = Child(root, "Eyes");
  eyes.transform().SetLocalPosition({0.0f, 1.5f, 0.0f});
  auto& sensors = root.AddComponent<KORVEX::Actors::QuarnSensors>();
  sensors.actorLayers = kFighterLayers;
  // Sight is taken from 1.5 up the two-unit body instead of from the root, which is at its feet.
  sensors.visualMidpoint = eyes.transform();
  // Relies on BuildFighter having added QuarnFactions already; called earlier, this would find no
  // component to write to.
  root.GetComponent<KORVEX::Actors::QuarnFactions>()->otherFactions = enemies;
  root.AddComponent<KORVEX::Actors::QuarnCombatant>().combatAbilities.push_back({Claws(swipe), {}});
}

// A computer-controlled fighter of one faction, paying its killer credits, a kill, score and
// chance spins.
void BuildFighter(engine::SceneObject& root, const std::string& name, float maxHealth, int layer,
                  const std::shared_ptr<KORVEX::Actors::FactionDefinition>& faction,
                  const std::vector<KORVEX::Actors::ActorFaction>& enemies,
                  const engine::Ref<engine::SceneObject>& swipe) {
  root.SetLayer(layer);
  // The player's targeting takes what is tagged so.
  root.SetTag("Enemy");
  auto definition = std::make_shared<ActorCharacterData>();
  definition->name = name;
  definition->maxHealth = maxHealth;
  definition->health = maxHealth;
  definition->baseDamage = 4;
  definition->experience = 10;
  definition->premiumCurrency = 5;
  auto& body = root.AddComponent<engine::Rigidbody>();
  // A kinematic body is not pushed about by forces or gravity, which would work against the
  // navigation agent.
  body.SetIsKinematic(true);
  auto& box = root.AddComponent<engine::BoxCollider>();
  box.SetSize({0.8f, 2.0f, 0.8f});
  // Raised by half the box's height, so that its bottom lies at the root's own level: 1.0 - 2.0 /
  // 2 = 0.
  box.SetCenter({0.0f, 1.0f, 0.0f});
  root.AddComponent<KORVEX::Actors::QuarnFactions>().primaryFaction = {faction, 100};
  root.AddComponent<Targetable>();
  auto& handler = root.AddComponent<KORVEX::Actors::QuarnDamageHandler>();
  auto& actor = root.AddComponent<QuarnActor>();
  // Set here because the handler is added before the actor it points to exists.
  handler.actor = actor;
  actor.actorType = QuarnActor::ActorType::NPC;
  actor.characterDefinition = definition;
  // The body lies a moment, then goes back to its pool for its spawn point to bring out again.
  actor.removeTime = 3.0f;
  actor.maxActiveDistance = 100.0f;
  actor.socialRange = 0;
  root.AddComponent<IncreasePlayerCurrency>();
  root.AddComponent<IncreaseEnemyKills>();
  root.AddComponent<IncreasePlayerScore>();
  root.AddComponent<SpinSlotsOnDeath>();
  BuildOverheadMeter(root);
  BuildFighterMind(root, enemies, swipe);
}

}  // namespace

void CreateFighterTemplates(ActionTemplates& templates) {
  // The tag may have been defined elsewhere by now, so it is added only when missing.
  if (!engine::Tags::IsDefined("Enemy")) engine::Tags::Add("Enemy");
  engine::LayerMask::SetLayerName(kRaiderLayer, "Raiders");
  engine::LayerMask::SetLayerName(kBruteLayer, "Brutes");
  engine::LayerMask::SetLayerName(kPlayerLayer, "Player");
  auto raiders = Faction("Raiders");
  auto brutes = Faction("Brutes");
  // Has to be set before the two fighters are made, since both builders read it for their lists of
  // enemies.
  templates.playerFaction = Faction("Player");
  const engine::Ref<engine::SceneObject> swipe = engine::CreateTemplate("ClawSwipe", &BuildSwipe);
  // The factions are captured by reference and are locals here, so the builder may run only during
  // this call; the swipe is captured by value.
  templates.raider = engine::CreateTemplate("Raider", [&, swipe](engine::SceneObject& root) {
    // Both rivals stand below zero, the player lowest, against the 100 a fighter has with its own
    // faction.
    BuildFighter(root, "Raider", 90, kRaiderLayer, raiders, {{templates.playerFaction, -100}, {brutes, -50}}, swipe);
  });
  templates.brute = engine::CreateTemplate("Brute", [&, swipe](engine::SceneObject& root) {
    // Twice the raider's health: by the claws' 4 to 8 alone, a brute takes 23 to 45 blows and a
    // raider 12 to 23.
    BuildFighter(root, "Brute", 180, kBruteLayer, brutes, {{templates.playerFaction, -100}, {raiders, -50}}, swipe);
  });
}

}  // namespace content
