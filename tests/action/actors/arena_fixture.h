#pragma once

#include <memory>
#include <string>
#include <vector>

#include "action/actors/actor_ability.h"
#include "action/actors/actor_definitions.h"
#include "action/actors/quarn_animator.h"
#include "action/actors/quarn_combatant.h"
#include "action/actors/quarn_factions.h"
#include "action/actors/quarn_navigator.h"
#include "action/actors/quarn_projectile.h"
#include "action/actors/quarn_sensors.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/instantiate.h"
#include "engine/core/layer_mask.h"
#include "engine/core/tags.h"
#include "engine/math/rotation.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "tests/action/actors/actor_fixture.h"

namespace action_testing {

// The arena the computer-controlled actors fight in: a 30 x 30 floor whose top is at y = 0 and,
// across it at z = 0, a wall 3 high with a doorway from x = 2 to x = 4, baked into a navigation
// mesh. Two hostile factions, red and blue, each regarding the other at -50; a melee ability
// (reach 2) and a projectile ability (reach 20) whose bolts stay after a hit. An NPC is a
// kinematic body with a box collider on its faction's layer, an agent, a navigator, a skeletal
// animator whose moving state carries a root velocity (root motion left to the navigator), eyes
// 1.5 up, factions, a combatant and a damage handler.
class ArenaTest : public ActorTest {
 protected:
  using QuarnCombatant = KORVEX::Actors::QuarnCombatant;
  using QuarnNavigator = KORVEX::Actors::QuarnNavigator;
  using QuarnSensors = KORVEX::Actors::QuarnSensors;
  using QuarnFactions = KORVEX::Actors::QuarnFactions;
  using ActorAbility = KORVEX::Actors::ActorAbility;
  using ActorFaction = KORVEX::Actors::ActorFaction;
  using FactionDefinition = KORVEX::Actors::FactionDefinition;
  using AnimatorParameter = KORVEX::Actors::AnimatorParameter;

  // Each faction on a layer of its own, so allies do not block an attacker's sight.
  static constexpr int kRedLayer = 8;
  static constexpr int kBlueLayer = 9;
  static constexpr float kRunRootSpeed = 5.0f;

  ArenaTest() {
    engine::LayerMask::SetLayerName(kRedLayer, "Red Actors");
    engine::LayerMask::SetLayerName(kBlueLayer, "Blue Actors");
    engine::Tags::Add("NPC");
    red->name = "Red";
    blue->name = "Blue";
    bolt->startAbilityEffects = {
        {BoltTemplate(), ActorAbility::EffectTransforms::Source_Mainhand, ActorAbility::ObjectSpace::Parent_World}};
  }

  // Played by the trigger "Attack"; reaching from 0 to `reach`.
  static std::shared_ptr<ActorAbility> Ability(const std::string& name, SolvaneGames::DamageType type, int damageMin,
                                               int damageMax, float reach) {
    auto ability = std::make_shared<ActorAbility>();
    ability->name = name;
    ability->damageType = type;
    ability->damageMin = damageMin;
    ability->damageMax = damageMax;
    ability->range = {0.0f, reach};
    ability->animationTriggers = {Trigger("Attack")};
    return ability;
  }

  static AnimatorParameter Trigger(const std::string& name) {
    AnimatorParameter entry;
    entry.parameterType = AnimatorParameter::ParameterTypes::Trigger;
    entry.parameterName = name;
    return entry;
  }

  static std::int32_t ActorMask() { return (1 << kRedLayer) | (1 << kBlueLayer); }

  static engine::Ref<engine::SceneObject> BoltTemplate() {
    return engine::CreateTemplate("Bolt", [](engine::SceneObject& root) {
      auto& body = root.AddComponent<engine::Rigidbody>();
      body.SetUseGravity(false);
      root.AddComponent<engine::SphereCollider>().SetIsTrigger(true);
      root.AddComponent<KORVEX::Actors::QuarnProjectile>().persistAfterCollision = true;
    });
  }

  static engine::BoxCollider& Box(const std::string& name, engine::Vector3 center, engine::Vector3 size) {
    engine::SceneObject& object = engine::CreateObject(name);
    object.transform().SetPosition(center);
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    return box;
  }

  void BuildArena() {
    Box("Floor", {0, -0.5f, 0}, {30, 1, 30});
    Box("Wall West", {-6.5f, 1.5f, 0}, {17, 3, 0.4f});
    Box("Wall East", {9.5f, 1.5f, 0}, {11, 3, 0.4f});
    engine::NavMeshBuildSettings settings;
    settings.cellSize = 0.2f;
    ASSERT_TRUE(engine::NavMesh::BakeFromColliders(settings));
    engine::Physics::SyncTransforms();
  }

  // Idle and Run carry the tag "Locomotion"; Run moves the root forward. "Attack" (tag
  // "Interact") plays for a second on the trigger.
  static std::shared_ptr<engine::AnimatorController> NpcController() {
    using Type = engine::AnimatorControllerParameterType;
    using Mode = engine::AnimatorConditionMode;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{"Speed", Type::Float},     {"moveSpeed", Type::Float},    {"Attack", Type::Trigger},
                              {"Respawn", Type::Trigger}, {"spawnReset", Type::Trigger}, {"Count", Type::Int},
                              {"Angry", Type::Bool},      {"Pace", Type::Float}};
    engine::AnimatorState idle{"Idle", "Locomotion",          nullptr,
                               1.0f,   engine::Vector3(0.0f), {{"Run", {{Mode::Greater, "Speed", 0.1f}}}}};
    engine::AnimatorState run{"Run",
                              "Locomotion",
                              nullptr,
                              1.0f,
                              engine::Vector3(0, 0, kRunRootSpeed),
                              {{"Idle", {{Mode::Less, "Speed", 0.1f}}}}};
    engine::AnimatorTransition back{"Idle", {}, true, 1.0f};
    engine::AnimatorState attack{"Attack", "Interact", nullptr, 1.0f, engine::Vector3(0.0f), {back}};
    engine::AnimatorTransition toAttack{"Attack", {{Mode::If, "Attack", 0.0f}}};
    controller->layers.push_back(
        engine::AnimatorControllerLayer{"Base Layer", 1.0f, {idle, run, attack}, "", {toAttack}});
    return controller;
  }

  std::shared_ptr<FactionDefinition> Enemy(const std::shared_ptr<FactionDefinition>& faction) const {
    return faction == red ? blue : red;
  }

  // `heading` is in degrees about the vertical axis; 0 faces +z.
  QuarnActor& CreateNpc(const std::string& name, const std::shared_ptr<FactionDefinition>& faction, engine::Vector3 at,
                        float heading = 0.0f, const std::vector<std::shared_ptr<ActorAbility>>& abilities = {},
                        const std::function<void(engine::SceneObject&, QuarnActor&)>& extra = {}) {
    return CreateActor(name, QuarnActor::ActorType::NPC, Definition(name),
                       [&](engine::SceneObject& object, QuarnActor& hub) {
                         object.SetLayer(faction == red ? kRedLayer : kBlueLayer);
                         object.SetTag("NPC");
                         object.transform().SetPosition(at);
                         object.transform().SetRotation(engine::FromEuler(0.0f, heading, 0.0f));
                         object.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
                         auto& box = object.AddComponent<engine::BoxCollider>();
                         box.SetSize({0.8f, 2.0f, 0.8f});
                         box.SetCenter({0, 1, 0});
                         object.AddComponent<engine::NavMeshAgent>();
                         object.AddComponent<QuarnNavigator>();
                         auto& skeleton = object.AddComponent<engine::Animator>();
                         skeleton.SetController(NpcController());
                         skeleton.applyRootMotion = false;
                         object.AddComponent<KORVEX::Actors::QuarnAnimator>();
                         engine::SceneObject& eyes = engine::CreateObject("Eyes", object.transform());
                         eyes.transform().SetLocalPosition({0, 1.5f, 0});
                         auto& sensors = object.AddComponent<QuarnSensors>();
                         sensors.actorLayers = ActorMask();
                         sensors.visualMidpoint = &eyes.transform();
                         auto& factions = object.AddComponent<QuarnFactions>();
                         factions.primaryFaction = {faction, 100};
                         factions.otherFactions = {{Enemy(faction), -50}};
                         auto& combatant = object.AddComponent<QuarnCombatant>();
                         for (const auto& ability : abilities) combatant.combatAbilities.push_back({ability, {}});
                         hub.maxActiveDistance = 100.0f;
                         hub.socialRange = 0;
                         if (extra) extra(object, hub);
                       });
  }

  std::shared_ptr<FactionDefinition> red = std::make_shared<FactionDefinition>();
  std::shared_ptr<FactionDefinition> blue = std::make_shared<FactionDefinition>();
  std::shared_ptr<ActorAbility> melee = Ability("Claw", SolvaneGames::DamageType::Slash, 5, 10, 2.0f);
  std::shared_ptr<ActorAbility> bolt = Ability("Bolt", SolvaneGames::DamageType::Pierce, 3, 6, 20.0f);
};

}  // namespace action_testing
