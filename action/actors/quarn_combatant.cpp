/*
 * Drives an actor's fighting: it picks a target, shares it with allies, chases it and uses
 * abilities on it. Scans, attack events and ally alerts fill targetInfo, while PersueAndAttack
 * works from the actor's activeTargetInfo for position and from the cached abilities for the
 * attack. The ability it selects is kept in activeAbility, which later animation events read to
 * spawn effects. Awake must find the actor before Start caches abilities, because each ability
 * state takes that actor as owner. A target can also be hung from a hand and let go again.
 */
#include "action/actors/quarn_combatant.h"

#include <limits>

#include "action/actors/character_stat.h"
#include "action/actors/quarn_animator.h"
#include "action/actors/quarn_audio.h"
#include "action/actors/quarn_factions.h"
#include "action/actors/quarn_navigator.h"
#include "action/actors/quarn_projectile.h"
#include "action/actors/quarn_sensors.h"
#include "action/damage_info.h"
#include "action/quarn_actor.h"
#include "action/quarn_damage_handler.h"
#include "engine/core/log.h"
#include "engine/core/member_table.h"
#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace KORVEX::Actors {

namespace {

// The blend an attack's animator entry plays with.
constexpr float kAttackBlend = 0.03f;
// Closer than this the actor attacks without seeing its target.
constexpr float kBlindReach = 1.5f;

}  // namespace

// Makes these methods callable by name, so each string must match the name used by the animation
// event or message that calls it.
void QuarnCombatant::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("AnimationEventAbilityStart", &QuarnCombatant::AnimationEventAbilityStart);
  table.RegisterMessage("AnimationEventAbilityActivate", &QuarnCombatant::AnimationEventAbilityActivate);
  table.RegisterMessage("AnimationEventAbilityEnd", &QuarnCombatant::AnimationEventAbilityEnd);
  table.RegisterMessage("TriggerGlobalCooldown", &QuarnCombatant::TriggerGlobalCooldown);
  table.RegisterMessage("PickUpTarget", &QuarnCombatant::PickUpTarget);
  table.RegisterMessage("ReleaseTarget", &QuarnCombatant::ReleaseTarget);
}

// Returns the one state kept for an ability and creates it on first request. Because states_
// outlives the cached list, recaching keeps the state of an ability, and an ability listed twice
// shares one state.
std::shared_ptr<AbilityState> QuarnCombatant::AbilityStates::For(const std::shared_ptr<ActorAbility>& ability) {
  for (const auto& [held, state] : states_) {
    if (held == ability) return state;
  }
  return states_.emplace_back(ability, std::make_shared<AbilityState>()).second;
}

void QuarnCombatant::Awake() { actor = GetComponent<QuarnActor>(); }

void QuarnCombatant::Start() {
  // Paired with the Remove in OnDestroy; the two must name the same method for the handler to be
  // taken off.
  eventSetTarget.Add(*this, &QuarnCombatant::OnTargetFromAlly);
  CacheAbilities();
}

void QuarnCombatant::OnDestroy() { eventSetTarget.Remove(*this, &QuarnCombatant::OnTargetFromAlly); }

// Rebuilds the usable list from the configured one, in the same order and without empty entries.
// States come from For, so they are reused rather than restarted.
void QuarnCombatant::CacheAbilities() {
  abilities.clear();
  for (const CombatAbility& entry : combatAbilities) {
    if (!entry.ability) continue;
    CombatAbility cached{entry.ability, states_.For(entry.ability)};
    cached.state->owner = actor;
    abilities.push_back(std::move(cached));
  }
}

// The first ready entry wins, which makes the configured order the priority order. When none is
// ready, the empty result tests false, as PersueAndAttack expects.
QuarnCombatant::CombatAbility QuarnCombatant::GetNextAvailableAbility() const {
  for (const CombatAbility& entry : abilities) {
    if (entry.state->ready()) return entry;
  }
  return {};
}

void QuarnCombatant::ScanForVisibleActors() {
  // With a target held the scan does nothing, and the visible lists keep what the last full scan
  // found.
  if (HasTarget()) return;
  visibleEnemyActors.clear();
  visibleFriendlyActors.clear();
  if (!actor || !actor->sensors) return;
  if (!actor->sensors->ScanForVisibleActors(seen_).empty()) SortVisibleActors(seen_);
  if (visibleEnemyActors.empty()) return;
  // SortVisibleActors puts the most hostile actor in front, so this one candidate is enough; if it
  // fails the checks below, no other is tried in this scan.
  const engine::Ref<QuarnActor> enemy = visibleEnemyActors.front();
  if (!enemy || !enemy->damageHandler || CharacterStat(*enemy, &ActorCharacterData::health) < 1.0f || HasTarget()) {
    return;
  }
  engine::Ref<engine::Transform> steering = &enemy->transform();
  // For a missile with a known owner the target's actor stays the missile, but its transform
  // becomes the owner's, so the position followed is the shooter's.
  if (const auto missile = enemy->GetComponent<QuarnProjectile>(); missile && missile->damageInfo->owner) {
    engine::Log::Info("{0}: Detected enemy missile, targeting missile actor '{1}'!", sceneObject().name(),
                      enemy->sceneObject().name());
    steering = &missile->damageInfo->owner->transform();
  }
  SetTarget({enemy, steering});
  engine::Log::Info("{0}: Spotted an enemy, '{1}'!", sceneObject().name(), steering->sceneObject().name());
}

// Splits the seen actors by how this actor regards their faction: below 0 is an enemy, while 0,
// above 0 or unlisted is friendly. Actors without a factions component are left out, and without
// regard of its own this actor counts the rest as friendly.
void QuarnCombatant::SortVisibleActors(const std::vector<engine::Ref<QuarnActor>>& visible) {
  const std::vector<ActorFaction> none;
  const std::vector<ActorFaction>& regard = actor && actor->factions ? actor->factions->otherFactions : none;
  int bestEnemy = 0;
  int bestFriend = 0;
  for (auto entry = visible.rbegin(); entry != visible.rend(); ++entry) {
    if (!*entry) continue;
    const engine::Ref<QuarnActor> other = (*entry)->GetComponentInParent<QuarnActor>();
    if (!other || !other->factions) continue;
    const auto& faction = other->factions->primaryFaction.faction;
    const ActorFaction* listed = faction ? QuarnFactions::GetFactionFromList(regard, faction->name) : nullptr;
    const int value = listed ? listed->value : 0;
    if (listed && value < 0) {
      // Only the front place is ordered. Values met as -5, -10, -7 give -10, -5, -7: each new
      // lowest goes to the front, the rest to the end. An equal value does not displace the one
      // already there.
      const bool best = value < bestEnemy;
      if (best) bestEnemy = value;
      visibleEnemyActors.insert(best ? visibleEnemyActors.begin() : visibleEnemyActors.end(), other);
    } else {
      const bool best = listed && value > bestFriend;
      if (best) bestFriend = value;
      visibleFriendlyActors.insert(best ? visibleFriendlyActors.begin() : visibleFriendlyActors.end(), other);
    }
  }
}

void QuarnCombatant::SetTarget(const TargetInfo& target) {
  // An existing target is never replaced here; ResetTarget has to clear it first.
  if (HasTarget() || !target.actor) return;
  // Without a separate transform the actor's own is used, so the stored transform is always
  // filled.
  targetInfo = {target.actor, target.transform ? target.transform : engine::Ref(target.actor->transform())};
  if (!actor) return;
  actor->readinessState = QuarnActor::ReadinessStates::Aggro;
  if (actor->socialRange > 0) AlertNearbyAlliesToTarget(targetInfo.actor, targetInfo.transform);
}

// Writes the target directly instead of through SetTarget. It therefore replaces a target already
// held, and the alert is not passed on from ally to ally.
void QuarnCombatant::OnTargetFromAlly(TargetInfo target) {
  if (actor) actor->readinessState = QuarnActor::ReadinessStates::Aggro;
  targetInfo = std::move(target);
}

void QuarnCombatant::ResetTarget() {
  // Must come before Reset, because ReleaseTarget finds the carried object through targetInfo.
  if (targetIsPickedUp) ReleaseTarget();
  targetInfo.Reset();
  // A dead actor keeps its readiness state and is not put back on alert.
  if (actor && !actor->isDead()) actor->readinessState = QuarnActor::ReadinessStates::Alert;
}

// Takes the attacker as target only if the hit landed on this actor's own damage handler, the
// attacker is known and no target is held.
void QuarnCombatant::EventActorAttacked(const SolvaneGames::DamageInfo& damage) {
  if (!actor || damage.targetHandler != actor->damageHandler || !actor->combatant || HasTarget() || !damage.owner) {
    return;
  }
  SetTarget({damage.owner, &damage.owner->transform()});
}

void QuarnCombatant::AlertNearbyAlliesToTarget(const engine::Ref<QuarnActor>& target,
                                               const engine::Ref<engine::Transform>& at) {
  StartRoutine(AllyAlert({target, at}));
}

engine::Routine QuarnCombatant::AllyAlert(TargetInfo target) {
  // The target was passed by value and so outlasts the wait. The actor's parts are checked
  // afterwards, as they may have changed in the meantime.
  co_await engine::NextFrame();
  if (!actor || !actor->sensors || !actor->factions || !actor->factions->primaryFaction.faction) co_return;
  const auto& ownFaction = actor->factions->primaryFaction.faction;
  const auto colliders = engine::Physics::OverlapSphere(transform().position(), static_cast<float>(actor->socialRange),
                                                        actor->sensors->actorLayers, engine::Physics::Triggers::Ignore);
  for (const engine::Ref<engine::Collider>& collider : colliders) {
    if (!collider) continue;
    // Looks on the collider's own object only, so an ally is found when its collider and its actor
    // component share an object.
    const auto ally = collider->sceneObject().GetComponent<QuarnActor>();
    if (!ally || !ally->factions || !ally->combatant) continue;
    // Compares the faction itself, not the regard: a friendly actor of another faction is not
    // alerted.
    if (ally->factions->primaryFaction.faction != ownFaction) continue;
    ally->combatant->eventSetTarget.Raise(target);
  }
}

// One tick of the chase: drop a dead target, set the destination, choose a ready ability, then
// strike or run. Without a ready ability it ends after the destination is set, leaving speed and
// activeAbility unchanged.
void QuarnCombatant::PersueAndAttack() {
  if (!actor) return;
  // While an animation tagged Interact plays on layer 0, the whole tick is skipped, target check
  // included.
  if (actor->animator && actor->animator->IsCurrentStateTag("Interact", 0)) return;
  if (!targetInfo.actor || targetInfo.actor->isDead()) {
    targetInfo.Reset();
    return;
  }
  // Picks up changes made to combatAbilities during play, at the cost of rebuilding the list each
  // tick.
  if (recacheAbilitiesOnTick) CacheAbilities();
  const engine::Ref<QuarnNavigator> navigator = actor->navigator;
  const TargetInfo& active = actor->activeTargetInfo;
  if (!active.transform) return;
  if (navigator) {
    navigator->SetDestination(
        navigator->GetNavMeshHeight(active.transform->position(), std::numeric_limits<float>::infinity()));
  }
  const CombatAbility ability = GetNextAvailableAbility();
  if (!ability) return;
  previousAbility = activeAbility;
  activeAbility = ability;
  // The chosen ability's maximum range becomes the actor's reach, so the distance test below
  // changes with the ability.
  actor->interactDistance = ability.ability->range.max;
  const float distance = glm::distance(transform().position(), active.transform->position());
  const bool sight =
      actor->sensors && actor->sensors->HasLineOfSight(active.transform, actor->sensors->actorLayers, true);
  // Sight is waived only below 1.5, and reach always applies. With a maximum of 3, a target at 1.2
  // is struck unseen, one at 2.5 must be seen, and one at 4 is not struck.
  if ((distance < kBlindReach || sight) && distance <= actor->interactDistance) {
    if (navigator) navigator->SetSpeed(0.0f);
    if (!active.actor) return;
    FaceTarget(active.transform->position());
    // Execute returns the animator entry for this use, which is then played on layer 0.
    const AnimatorParameter entry = ability.ability->Execute(ability.state, *actor, *active.actor);
    if (actor->animator) actor->animator->SetAnimationParameter(entry, kAttackBlend, 0);
    if (actor->audio) actor->audio->PlayRandomAttackSound(false);
  } else if (!sight && navigator) {
    navigator->SetSpeed(navigator->runSpeed);
  }
}

// An actor stopped within reach does not turn (its turning follows its speed), and a target can be
// struck blind from beside or behind: the strike is aimed by facing it, upright.
void QuarnCombatant::FaceTarget(const engine::Vector3& target) {
  const engine::Vector3 toTarget = target - transform().position();
  const engine::Vector3 flat(toTarget.x, 0.0f, toTarget.z);
  // A target straight above or below leaves no horizontal direction, so the rotation is kept.
  if (glm::length(flat) > 0.0f) transform().SetRotation(engine::LookRotation(flat));
}

// Maps an effect's configured source to a body point of the given actor. The ground is the actor's
// own transform, and a source not listed gives an empty reference.
engine::Ref<engine::Transform> QuarnCombatant::EffectSourceToTransform(ActorAbility::EffectTransforms point,
                                                                       QuarnActor& actor) {
  using Point = ActorAbility::EffectTransforms;
  const QuarnActor::EffectTargetPoints& body = actor.effectTargetPoints;
  switch (point) {
    case Point::Source_Head:
      return body.head;
    case Point::Source_Mainhand:
      return body.mainHand;
    case Point::Source_Offhand:
      return body.offHand;
    case Point::Source_BodyUpper:
      return body.upperBody;
    case Point::Source_BodyCenter:
      return body.root;
    case Point::Source_FootLeft:
      return body.leftFoot;
    case Point::Source_FootRight:
      return body.rightFoot;
    case Point::Source_Ground:
      return actor.transform();
    default:
      return {};
  }
}

// Like the other two events, it reads activeAbility at the moment it fires and does nothing when
// none has been chosen.
void QuarnCombatant::AnimationEventAbilityStart() {
  if (activeAbility) SpawnEffects(activeAbility.ability->startAbilityEffects);
}

void QuarnCombatant::AnimationEventAbilityActivate() {
  if (activeAbility) SpawnEffects(activeAbility.ability->activeAbilityEffects);
}

void QuarnCombatant::AnimationEventAbilityEnd() {
  if (activeAbility) SpawnEffects(activeAbility.ability->endAbilityEffects);
}

// Callers must have checked activeAbility, since its ability is dereferenced for each effect. The
// effects start as separate routines and carry this object's layer.
void QuarnCombatant::SpawnEffects(const std::vector<ActorAbility::SpecialEffect>& effects) {
  if (!actor) return;
  // The list may change while the effects start; the use is held for the whole walk.
  const CombatAbility use = activeAbility;
  for (const ActorAbility::SpecialEffect& effect : std::vector(effects)) {
    StartRoutine(use.ability->SpawnAbilityEffect(
        use.state, effect, EffectSourceToTransform(effect.effectTransform, *actor), sceneObject().layer(), 0.0f));
  }
}

void QuarnCombatant::TriggerGlobalCooldown() { StartRoutine(GlobalCooldown()); }

engine::Routine QuarnCombatant::GlobalCooldown() {
  // Starts from the full time and loses one frame's length per frame: 0.5 with 0.2 second frames
  // goes 0.3, 0.1, -0.1, and the last line sets it to 0.
  currentGlobalCooldown = globalCooldownTime;
  while (currentGlobalCooldown > 0.0f) {
    co_await engine::NextFrame();
    currentGlobalCooldown -= engine::Time::deltaTime();
  }
  currentGlobalCooldown = 0.0f;
}

// Turns off what moves or blocks the target while it is held and turns it on again after. Players
// have a character controller and an obstacle, other actors an agent and a navigator.
void QuarnCombatant::SetPickedUpTargetHeld(engine::Transform& target, bool held) const {
  const engine::SceneObject& object = target.sceneObject();
  // The actor is looked up at the root of the hierarchy, so this must run while the target is not
  // parented to its carrier; otherwise the carrier would be found instead.
  const auto owner = target.root().sceneObject().GetComponent<QuarnActor>();
  if (!owner) return;
  if (owner->isPlayerCharacter()) {
    if (auto controller = object.GetComponent<engine::CharacterController>()) controller->SetEnabled(!held);
    const engine::SceneObject& body = targetInfo.actor && targetInfo.actor->damageHandler && !held
                                          ? targetInfo.actor->damageHandler->sceneObject()
                                          : object;
    if (auto obstacle = body.GetComponent<engine::NavMeshObstacle>()) obstacle->SetEnabled(!held);
  } else {
    if (auto agent = object.GetComponent<engine::NavMeshAgent>()) agent->SetEnabled(!held);
    if (auto navigator = object.GetComponent<QuarnNavigator>()) navigator->SetEnabled(!held);
  }
}

void QuarnCombatant::PickUpTarget(int mountPoint) {
  if (!actor || !targetInfo.transform) return;
  engine::Transform& target = *targetInfo.transform;
  // Has to precede SetParent, which changes the target's root.
  SetPickedUpTargetHeld(target, true);
  engine::Ref<engine::Transform> mount;
  // Mount point 2 is the main hand and 1 the off hand.
  if (mountPoint == 2) mount = actor->effectTargetPoints.mainHand;
  if (mountPoint == 1) mount = actor->effectTargetPoints.offHand;
  target.SetParent(mount);
  // Position and rotation are cleared relative to the new parent, which puts the target exactly on
  // the mount.
  target.SetLocalPosition(engine::Vector3(0.0f));
  target.SetLocalRotation(engine::Identity());
  targetIsPickedUp = true;
}

void QuarnCombatant::ReleaseTarget() {
  if (!targetInfo.transform) return;
  engine::Transform& target = *targetInfo.transform;
  // Detached first, so that the lookup in SetPickedUpTargetHeld finds the target's own root again.
  target.SetParent(nullptr);
  targetIsPickedUp = false;
  SetPickedUpTargetHeld(target, false);
}

}  // namespace KORVEX::Actors
