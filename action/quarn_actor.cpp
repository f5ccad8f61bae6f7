/*
 * Ties an actor's components together and runs its life from spawning to death and return. Awake
 * caches the siblings and subscribes to the game channels; Start then sets up either a player or a
 * computer actor, which gets a scaled character and a decision loop. The loop chooses targets at
 * drawn intervals, while Update measures distances and turns the action state into speed and
 * animation each frame. Both share activeTargetInfo and stop at death. A kill event leads to Die;
 * later a computer actor revives when enabled again, and a player with lives left through a timed
 * routine.
 */
#include "action/quarn_actor.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "action/actor_character_data.h"
#include "action/actors/actor_random.h"
#include "action/actors/damage_reactions.h"
#include "action/actors/quarn_animator.h"
#include "action/actors/quarn_audio.h"
#include "action/actors/quarn_combatant.h"
#include "action/actors/quarn_factions.h"
#include "action/actors/quarn_navigator.h"
#include "action/actors/quarn_sensors.h"
#include "action/damage_info.h"
#include "action/quarn_damage_handler.h"
#include "engine/core/find.h"
#include "engine/core/member_table.h"
#include "engine/core/tags.h"
#include "engine/core/time.h"
#include "engine/fx/camera.h"
#include "engine/fx/skinned_mesh_renderer.h"
#include "engine/math/numeric_conversion.h"
#include "engine/math/vector_math.h"
#include "foundation/behaviours/effect_behaviours.h"
#include "foundation/events/actor_events.h"
#include "foundation/events/game_events.h"
#include "foundation/pooling/despawn_timer.h"
#include "game/gameplay/game_difficulty.h"
#include "game/managers/player_manager.h"
#include "game/managers/ui_manager.h"
#include "game/player_controller.h"

namespace KORVEX::Actors {

using SolvaneGames::Events::GameEvents;

namespace {

// Every "(Clone)" of an instantiated copy's name.
std::string WithoutClone(std::string name) {
  static constexpr std::string_view kClone = "(Clone)";
  for (auto at = name.find(kClone); at != std::string::npos; at = name.find(kClone)) name.erase(at, kClone.size());
  return name;
}

// The tag of the player's object that auto-targeting actors take as their target.
constexpr std::string_view kLocalPlayerTag = "LocalPlayer";

// A distance limit of -1 or less reaches as far as the camera sees.
void ReachFarClip(float& distance, float farClip) {
  if (distance <= -1.0f) distance = farClip;
}

}  // namespace

void QuarnActor::RegisterMembers(engine::MemberTable& table) {
  // Invoke finds the method by this string, so it must match the name passed in
  // StartAsComputerActor and Revive.
  table.RegisterMessage("EnableNavMeshAgent", &QuarnActor::EnableNavMeshAgent);
}

// Searches the scene's actors on each call and returns the first player character, or an empty
// reference when there is none.
engine::Ref<QuarnActor> QuarnActor::FindPlayerActor() {
  for (const auto& actor : engine::FindObjectsOfType<QuarnActor>()) {
    if (actor->isPlayerCharacter()) return actor;
  }
  return {};
}

// Looks on the object itself first, then below it, then above it, so the nearest owner is not
// passed over for a parent's actor. A null transform gives an empty reference.
engine::Ref<QuarnActor> QuarnActor::FindActorForTransform(const engine::Ref<engine::Transform>& transform) {
  if (!transform) return {};
  if (auto own = transform->sceneObject().GetComponent<QuarnActor>()) return own;
  for (int i = 0; i < transform->childCount(); ++i) {
    if (auto found = transform->GetChild(i).sceneObject().GetComponentInChildren<QuarnActor>()) return found;
  }
  if (!transform->parent()) return {};
  return transform->sceneObject().GetComponentInParent<QuarnActor>();
}

std::vector<engine::Ref<QuarnActor>> QuarnActor::GetEnemyActorsFromColliders(
    const std::vector<engine::Ref<engine::Collider>>& colliders, bool includeBosses) {
  std::vector<engine::Ref<QuarnActor>> actors;
  for (const auto& collider : colliders) {
    if (!collider) continue;
    engine::Ref<QuarnActor> actor = FindActorForTransform(&collider->transform());
    // An actor often has several colliders; it is listed once, in the order its first collider
    // appears.
    if (!actor || std::find(actors.begin(), actors.end(), actor) != actors.end()) continue;
    const bool boss = actor->actorType == ActorType::NPCBoss || actor->actorType == ActorType::NPCMiniboss;
    if (includeBosses && boss) continue;
    actors.push_back(actor);
  }
  return actors;
}

bool QuarnActor::IsLayerInMask(int layer, std::int32_t mask) { return engine::IsLayerInMask(layer, mask); }

bool QuarnActor::RespawnsAfterDeath() const { return character && character->extraLives > 0; }

bool QuarnActor::HasEffectState(const std::shared_ptr<EffectStateDefinition>& state) const {
  return std::find(effectStates.begin(), effectStates.end(), state) != effectStates.end();
}

// One matching state is enough, and an empty list gives false.
bool QuarnActor::HasEffectStates(const std::vector<std::shared_ptr<EffectStateDefinition>>& states) const {
  return std::any_of(states.begin(), states.end(), [this](const auto& state) { return HasEffectState(state); });
}

float QuarnActor::AngleToActiveTarget() const {
  // Without a target the angle is 0, the same as facing one exactly, so callers that care must
  // test HaveActiveTarget first.
  if (!HaveActiveTarget()) return 0.0f;
  const engine::Vector3 toTarget = activeTargetInfo.transform->position() - transform().position();
  return engine::Angle(transform().forward(), engine::Normalized(toTarget));
}

// All three targets have to go together: Decide copies the combatant's or the navigator's target
// into activeTargetInfo, so one left behind would come back with the next decision.
void QuarnActor::ResetTargets() {
  if (combatant) combatant->ResetTarget();
  if (navigator) navigator->ResetTarget();
  activeTargetInfo.Reset();
}

// Resets only targets and states. Health and the other values come from the fresh character that
// Revive takes up afterwards.
void QuarnActor::Respawn() {
  ResetTargets();
  readinessState = ReadinessStates::Alert;
  actionState = ActionStates::Spawning;
}

void QuarnActor::Taunt() {
  if (animator) animator->ProcessAnimatorParameterList(animator->tauntTriggers, animator->tauntAnimBlendValue);
}

void QuarnActor::EnableNavMeshAgent() {
  if (navigator && navigator->navMeshAgent) navigator->navMeshAgent->SetEnabled(true);
}

// Also makes the body kinematic, which EnableNavMeshAgent does not undo; after a death Revive puts
// the old setting back.
void QuarnActor::DisableNavMeshAgent() {
  if (rigidBody) rigidBody->SetIsKinematic(true);
  if (navigator && navigator->navMeshAgent) navigator->navMeshAgent->SetEnabled(false);
}

void QuarnActor::Awake() {
  // The order matters: NameObject writes this id into the name, and CacheSiblings needs
  // playerManager to register the player's actor.
  instanceID = sceneObject().GetInstanceID();
  playerManager = engine::FindObjectOfType<SolvaneGames::Managers::PlayerManager>();
  if (characterDefinition) NameObject();
  CacheSiblings();
  for (engine::Ref<engine::Transform>* point :
       {&effectTargetPoints.head, &effectTargetPoints.mainHand, &effectTargetPoints.offHand,
        &effectTargetPoints.upperBody, &effectTargetPoints.root, &effectTargetPoints.leftFoot,
        &effectTargetPoints.rightFoot}) {
    // Points left unset fall back to the actor's own transform, so none of these seven is empty
    // after Awake.
    if (!*point) *point = &transform();
  }
  // Subscribed here rather than in OnEnable, so that trips through the pool do not add the
  // handlers again; OnDestroy removes the same five.
  GameEvents::Gameplay::reachLevelEndGoal.Add(*this, &QuarnActor::OnPlayerCompleteLevel);
  GameEvents::Gameplay::startNewLevel.Add(*this, &QuarnActor::OnStartNewLevel);
  ActorEvents::damageDealt.Add(*this, &QuarnActor::OnDamageDealt);
  ActorEvents::actorKilled.Add(*this, &QuarnActor::OnActorKilled);
  GameEvents::Player::scoreIncrease.Add(*this, &QuarnActor::OnPlayerScoreIncrease);
}

void QuarnActor::NameObject() {
  // Unless the definition's name is used, an object called "Guard(Clone)" with id 42 becomes
  // "Guard (id:42)".
  const std::string base = useActorDataName ? characterDefinition->name : WithoutClone(sceneObject().name());
  sceneObject().SetName(base + " (id:" + std::to_string(instanceID) + ")");
}

void QuarnActor::CacheSiblings() {
  rigidBody = GetComponent<engine::Rigidbody>();
  animator = GetComponent<QuarnAnimator>();
  audio = GetComponent<QuarnAudio>();
  damageHandler = GetComponent<QuarnDamageHandler>();
  factions = GetComponent<QuarnFactions>();
  skinnedMeshRenderers = GetComponentsInChildren<engine::SkinnedMeshRenderer>(true);
  for (const auto& component : sceneObject().components()) {
    // Collects each component that implements I_Damagable, whatever its concrete type.
    if (dynamic_cast<I_Damagable*>(component.get())) attackables.emplace_back(*component);
  }
  if (isPlayerCharacter()) {
    if (playerManager) playerManager->SetPlayerActor(this);
    // A player gets no combatant, navigator or sensors here, which is why methods shared by both
    // kinds test those references before use.
    return;
  }
  combatant = GetComponent<QuarnCombatant>();
  navigator = GetComponent<QuarnNavigator>();
  sensors = GetComponent<QuarnSensors>();
}

void QuarnActor::OnEnable() {
  if (auto player = engine::FindWithTag("Player")) localPlayer = &player->transform();
  if (auto camera = engine::Camera::main()) {
    // Once replaced by the far clip distance, a limit is no longer -1, so later enables keep the
    // first value even if the camera changes.
    ReachFarClip(maxActiveDistance, camera->farClipPlane());
    ReachFarClip(maxRenderDistance, camera->farClipPlane());
  }
  // A dead actor being enabled has come back out of the pool. On a first enable it is not dead yet
  // and Start does the setup instead.
  if (isDead() && !isPlayerCharacter()) Revive();
}

void QuarnActor::Start() {
  if (moveToRoot) transform().SetParent(nullptr);
  if (isPlayerCharacter()) {
    StartAsPlayer();
  } else {
    StartAsComputerActor();
  }
}

void QuarnActor::StartAsPlayer() {
  // Raised first so that a listener can supply a stored character; the definition is copied only
  // if none arrived.
  ActorEvents::loadCharacterData.Raise(this);
  // A character the profile supplied (loaded from the stored record) is kept.
  if (!character && characterDefinition) {
    character = characterDefinition->NamedCopy(characterDefinition->name);
    character->actor = this;
  }
  // Comes after the character is in place, so listeners can read it, though it stays empty when
  // there is no definition either.
  ActorEvents::registerPlayer.Raise(this);
  if (invokeNewLevelEventOnStart && character) GameEvents::Gameplay::startNewLevel.Raise(character->level);
}

void QuarnActor::StartAsComputerActor() {
  TakeUpCharacter();
  // The agent is switched on one second after the start, while the decision loop begins at once.
  Invoke("EnableNavMeshAgent", 1.0f);
  StartDecisionLoop();
}

void QuarnActor::TakeUpCharacter() {
  if (!characterDefinition) return;
  // Each life begins with a new copy of the definition, so the difficulty scaling never builds up
  // over revivals.
  character = characterDefinition->NamedCopy(characterDefinition->name);
  character->actor = this;
  // Scaling precedes the registration, so listeners of registerNPC see the final values.
  ScaleByDifficulty();
  ActorEvents::registerNPC.Raise(this);
  if (auto controller = engine::FindObjectOfType<PlayerController>()) {
    // The player is the first target before anything has been sensed; Decide replaces or clears it
    // later.
    if (auto player = controller->GetComponent<QuarnActor>()) activeTargetInfo = {player, &player->transform()};
  }
}

// The decision loop ended with the death; the next frame's step starts it again.
void QuarnActor::Revive() {
  // Has to come first: it ends the dead state and clears old targets, and TakeUpCharacter then
  // sets the new one.
  Respawn();
  if (auto body = GetComponent<engine::Rigidbody>()) body->SetIsKinematic(bodyWasKinematic_);
  // Holds only colliders that were enabled at death, so those switched off on purpose stay off.
  // Taking the list out leaves it empty for the next death.
  for (const auto& collider : std::exchange(bodyColliders_, {})) {
    if (collider) collider->SetEnabled(true);
  }
  TakeUpCharacter();
  Invoke("EnableNavMeshAgent", 1.0f);
}

// Each maximum is scaled before it is copied to the current value, so the actor starts full: at
// difficulty 1.5, a maximum health of 100 gives 150 of 150. Experience uses the difficulty as a
// whole number, so 2.0 doubles it.
void QuarnActor::ScaleByDifficulty() {
  const float d = GameDifficulty::modifiedDifficulty();
  const auto scaledWhole = [d](float maximum) { return static_cast<float>(engine::FloatToInt(maximum * d)); };
  character->maxHealth = scaledWhole(character->maxHealth);
  character->health = character->maxHealth;
  character->maxEnergy = scaledWhole(character->maxEnergy);
  character->energy = character->maxEnergy;
  character->maxMana = scaledWhole(character->maxMana);
  character->mana = character->maxMana;
  character->criticalChance *= d;
  character->defense *= d;
  // Difficulties below 1 make the actor worth nothing.
  character->experience =
      engine::FloatToInt(static_cast<float>(character->experience) * static_cast<float>(engine::FloatToInt(d)));
  character->resistance *= d;
}

void QuarnActor::StartDecisionLoop() {
  // Set before the routine starts: should the loop end right inside StartRoutine, its guard clears
  // the flag, and setting it afterwards would leave it true with no loop running.
  isTicking = true;
  decisionLoop_ = StartRoutine(DecisionLoop());
  // A host that cannot run routines (its object inactive) leaves the loop to the next frame.
  if (!decisionLoop_.IsRunning()) isTicking = false;
}

engine::Routine QuarnActor::DecisionLoop() {
  // Whenever the loop ends (also when stopped with its object), the next frame may start it again.
  struct ClearTicking {
    engine::Ref<QuarnActor> self;
    ~ClearTicking() {
      // The routine can be torn down together with its actor, so the reference is tested before it
      // is written through.
      if (self) self->isTicking = false;
    }
  } clear{this};
  while (!isDead()) {
    // No decision is taken without all three.
    if (!combatant || !animator || !navigator) {
      // Waiting a frame is essential here; a bare continue would spin without ever giving control
      // back.
      co_await engine::NextFrame();
      continue;
    }
    co_await engine::Seconds(reactionTime.Draw());
    // Death is tested again because the actor may have been killed during the wait. The distance
    // is the one Update measured last.
    if (!isDead() && distanceToLocalPlayer < maxActiveDistance) Decide();
  }
}

// One decision: find a target, copy it into activeTargetInfo, then act on it. Without an
// autoTargetTag the combatant scans for visible actors; with one, the local player is taken once
// the combatant has no target.
void QuarnActor::Decide() {
  if (!combatant || !navigator) return;
  ++decisionCount;
  if (combatant->autoTargetTag.empty()) {
    combatant->ScanForVisibleActors();
  } else if (!combatant->HasTarget()) {
    const auto player = engine::Tags::IsDefined(kLocalPlayerTag) ? engine::FindWithTag(kLocalPlayerTag) : nullptr;
    if (const auto actor = player ? player->GetComponent<QuarnActor>() : nullptr) {
      combatant->SetTarget({actor, &actor->transform()});
    }
  }
  // The combatant's target wins over the navigator's, and with neither the old one is dropped, so
  // no decision acts on a stale target.
  if (combatant->HasTarget()) {
    activeTargetInfo = combatant->targetInfo;
  } else if (navigator->targetInfo().transform) {
    activeTargetInfo = navigator->targetInfo();
  } else {
    activeTargetInfo.Reset();
  }
  if (!HaveActiveTarget()) return;
  if (readinessState == ReadinessStates::Alert) {
    const engine::Vector3 at = activeTargetInfo.transform->position();
    const auto& agent = navigator->navMeshAgent;
    // Skips a destination the agent already has, so a target standing still does not cause a new
    // path at each decision.
    if (!agent || !engine::NearlyEqual(agent->destination(), at)) navigator->SetDestination(at);
  } else if (readinessState == ReadinessStates::Aggro) {
    combatant->PersueAndAttack();
  }
}

void QuarnActor::Update() {
  if (isPlayerCharacter() || isDead()) return;
  // Restarts a loop that ended with a death or with its object being disabled, but not after the
  // level is over.
  if (!isTicking && !levelEnded_) StartDecisionLoop();
  if (localPlayer) distanceToLocalPlayer = glm::distance(transform().position(), localPlayer->position());
  // Without a target the distance is the largest float, so no range test can mistake it for being
  // close.
  distanceToActiveTarget = HaveActiveTarget()
                               ? glm::distance(transform().position(), activeTargetInfo.transform->position())
                               : std::numeric_limits<float>::max();
  for (const auto& mesh : skinnedMeshRenderers) {
    // Meshes are switched by distance on each frame, even when the actor is too far away to act.
    if (mesh) mesh->SetEnabled(distanceToLocalPlayer < maxRenderDistance);
  }
  // A negative limit, possible when no camera was found in OnEnable, means active at any distance.
  if (distanceToLocalPlayer < maxActiveDistance || maxActiveDistance < 0.0f) {
    SetActionState();
    ProcessActionState();
  }
}

// The first match wins: no usable animator or a running spawn animation comes before everything
// else, and being within reach of the target comes before roaming. Roaming therefore implies a
// working animator.
void QuarnActor::SetActionState() {
  const bool animated = animator && animator->enabled() && animator->animator;
  if (!animated || animator->IsCurrentStateName("Spawn", 0)) {
    actionState = ActionStates::Spawning;
  } else if (HaveActiveTarget() && distanceToActiveTarget < interactDistance) {
    actionState = ActionStates::Interacting;
  } else if (animator->IsCurrentStateTag("Locomotion", 0) && HaveActiveTarget()) {
    actionState = ActionStates::Roaming;
  } else {
    actionState = ActionStates::Idle;
  }
}

void QuarnActor::ProcessActionState() {
  if (!HaveActiveTarget() || isDead()) return;
  // Interacting leaves this at 0, so an actor within reach of its target stops.
  float speed = 0.0f;
  switch (actionState) {
    case ActionStates::Roaming:
      if (navigator) navigator->MatchNavMeshStoppingDistanceToInteractDistance();
      speed = RoamingSpeed();
      // The navigator still holds the last frame's speed here, so the triggers fire only on a
      // change. Calling SetSpeed earlier would hide it.
      if (navigator && navigator->speed() != speed) PlayLocomotion(speed);
      break;
    case ActionStates::Interacting:
      if (activeTargetInfo.actor && activeTargetInfo.actor->isDead()) {
        // A dead target is let go at once instead of waiting for the next decision.
        activeTargetInfo.Reset();
        return;
      }
      break;
    case ActionStates::Spawning:
    case ActionStates::Idle:
      // Leaves the navigator's and the animator's speed as they were.
      return;
  }
  if (navigator) {
    navigator->UpdateDirection();
    navigator->SetSpeed(speed);
    navigator->SetAngularSpeed(speed * navigator->turnSpeed);
  }
  if (animator && animator->animator) animator->animator->SetFloat("Speed", speed);
}

// With walkSpeed 2 and runSpeed 5, a speed of 0 plays the idle list, 2 the roam list and 5 the
// chase list, while 3.5 plays nothing. The pointers are not tested: the caller checks the
// navigator, and the Roaming state guarantees the animator.
void QuarnActor::PlayLocomotion(float speed) {
  constexpr float kLocomotionBlend = 0.335f;
  constexpr float kStill = 0.1f;
  const QuarnAnimator::ParameterList* list = nullptr;
  if (speed < kStill && !animator->idleTriggers.empty()) {
    list = &animator->idleTriggers;
  } else if (speed > kStill && !animator->roamTriggers.empty() && speed <= navigator->walkSpeed) {
    list = &animator->roamTriggers;
  } else if (!animator->chaseTriggers.empty() && speed >= navigator->runSpeed) {
    list = &animator->chaseTriggers;
  }
  if (list) animator->ProcessAnimatorParameterList(*list, kLocomotionBlend);
}

float QuarnActor::RoamingSpeed() const {
  if (readinessState == ReadinessStates::Aggro) {
    // An aggressive actor stands still while an animation tagged "Interact" plays, then runs
    // again.
    return animator->IsCurrentStateTag("Interact", 0) || !navigator ? 0.0f : navigator->runSpeed;
  }
  if (readinessState == ReadinessStates::Alert && navigator) return navigator->walkSpeed;
  return 0.0f;
}

void QuarnActor::OnPlayerScoreIncrease(int points) {
  if (character) character->score += points;
}

void QuarnActor::OnDamageDealt(SolvaneGames::DamageInfo& damage) {
  // Each subscribed actor hears about every hit; only the computer actor whose own handler was
  // struck goes on.
  if (isDead() || isPlayerCharacter() || !damageHandler || damage.targetHandler != damageHandler) return;
  if (combatant) combatant->EventActorAttacked(damage);
}

void QuarnActor::OnActorKilled(engine::Ref<QuarnActor> victim, engine::Ref<QuarnActor> killer) {
  // Makes a second kill event for the same death harmless, so score, timer and sounds are not
  // triggered twice.
  if (isDead()) return;
  if (victim.get() == this) {
    Die(killer);
    return;
  }
  // Other computer actors react only when the victim was their own target.
  if (isPlayerCharacter() || !victim || activeTargetInfo.actor != victim) return;
  activeTargetInfo.Reset();
  if (ActorRandom::Value() < 0.8f) Taunt();
}

void QuarnActor::Die(const engine::Ref<QuarnActor>& killer) {
  if (!isPlayerCharacter() && killer && killer->isPlayerCharacter() && character) {
    // Points are given only for a player's kill, and the amount was already scaled by difficulty
    // when the character was taken up.
    GameEvents::Player::scoreIncrease.Raise(character->experience);
  }
  // From here on Update, the decision loop and further kill events treat the actor as dead.
  readinessState = ReadinessStates::Dead;
  if (!isPlayerCharacter()) ReleaseBody();
  if (animator && !animator->deathTriggers.empty()) {
    animator->ProcessAnimatorParameterList(animator->deathTriggers, animator->dieAnimBlendValue);
  }
  if (audio && audio->deathSounds && !audio->deathSounds->clips.empty()) {
    audio->PlayRandomSoundFromList(audio->deathSounds, true);
  }
  if (isPlayerCharacter()) OnPlayerDeath();
}

void QuarnActor::ReleaseBody() {
  ResetTargets();
  if (auto body = GetComponent<engine::Rigidbody>()) {
    // Must be read before the lines below, as both SetIsKinematic and DisableNavMeshAgent
    // overwrite it.
    bodyWasKinematic_ = body->isKinematic();
    body->SetIsKinematic(true);
  }
  for (const auto& collider : GetComponentsInChildren<engine::Collider>(true)) {
    // Recorded before it is switched off; Revive enables exactly these again.
    if (collider->enabled()) bodyColliders_.push_back(collider);
    collider->SetEnabled(false);
  }
  DisableNavMeshAgent();
  // One timer serves every death. It counts only from a death, not whenever the pool hands the
  // actor out again.
  auto timer = GetComponent<KORVEX::ObjectPooling::DespawnTimer>();
  if (!timer) timer = sceneObject().AddComponent<KORVEX::ObjectPooling::DespawnTimer>(removeTime);
  timer->_startTimerWhenEnabled = false;
  timer->SetTime(removeTime);
  timer->StartTimer();
  for (const auto& fader : GetComponentsInChildren<EmissionFader>(true)) fader->TriggerFade();
}

void QuarnActor::OnPlayerDeath() {
  GameEvents::Player::playerKilled.Raise();
  // With a life left the player returns after removeTime; without one the game ends.
  if (RespawnsAfterDeath()) {
    StartRoutine(RespawnPlayer(removeTime));
  } else if (SolvaneGames::Managers::UIManager::currentGameState.get() != GameState::GAMEOVER) {
    // The game manager may have answered the death with the round's end already.
    GameEvents::Gameplay::gameOver.Raise();
  }
}

// Relies on character being set, which RespawnsAfterDeath has checked. The player stays dead
// during the delay, so further kill events are ignored until the state changes below.
engine::Routine QuarnActor::RespawnPlayer(float delay) {
  ActorEvents::disablePlayerControl.Raise();
  co_await engine::Seconds(delay);
  character->SubtractExtraLife(1);
  if (animator && animator->animator) animator->animator->SetTrigger("Respawn");
  // Gives the animator one frame with the trigger before the values are refilled and the states
  // change.
  co_await engine::NextFrame();
  character->ApplyEnergy(999999.0f);
  character->ApplyHealth(999999.0f);
  character->ApplyMana(999999.0f);
  readinessState = ReadinessStates::Alert;
  actionState = ActionStates::Idle;
  if (rigidBody) {
    // Motion left from before the death would otherwise carry the respawned body away.
    rigidBody->SetVelocity(engine::Vector3(0.0f));
    rigidBody->SetAngularVelocity(engine::Vector3(0.0f));
  }
  GameEvents::Gameplay::localPlayerRespawn.Raise(instanceID);
}

void QuarnActor::OnPlayerCompleteLevel() {
  if (isPlayerCharacter()) return;
  // For good: the per-frame step restarts only a loop that ended on its own.
  levelEnded_ = true;
  StopRoutine(decisionLoop_);
  if (navigator) navigator->SetSpeed(0.0f);
}

void QuarnActor::OnStartNewLevel(int /*level*/) {
  // Computer actors belong to one level and are destroyed when a new one starts, while the
  // player's actor is carried over.
  if (!isPlayerCharacter()) engine::Destroy(sceneObject());
}

void QuarnActor::OnDestroy() {
  // Has to mirror the subscriptions in Awake, or a channel would keep a handler for a destroyed
  // actor.
  GameEvents::Gameplay::reachLevelEndGoal.Remove(*this, &QuarnActor::OnPlayerCompleteLevel);
  GameEvents::Gameplay::startNewLevel.Remove(*this, &QuarnActor::OnStartNewLevel);
  ActorEvents::damageDealt.Remove(*this, &QuarnActor::OnDamageDealt);
  ActorEvents::actorKilled.Remove(*this, &QuarnActor::OnActorKilled);
  GameEvents::Player::scoreIncrease.Remove(*this, &QuarnActor::OnPlayerScoreIncrease);
}

}  // namespace KORVEX::Actors
