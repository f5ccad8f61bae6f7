#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "action/actors/actor_definitions.h"
#include "action/actors/target_info.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/fx/skinned_mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/kit/ranged_value.h"

namespace SolvaneGames {
class DamageInfo;
namespace Managers {
class PlayerManager;
}
}  // namespace SolvaneGames

namespace KORVEX::Actors {

class ActorCharacterData;
class QuarnAnimator;
class QuarnAudio;
class QuarnCombatant;
class QuarnDamageHandler;
class QuarnFactions;
class QuarnNavigator;
class QuarnSensors;

// The hub component of every character of the action mode, the player's and the computer's. It
// finds its siblings once when created (each may be absent), plays on its own copy of the
// character definition, runs a computer-controlled actor's per-frame state and decision loop,
// and answers deaths, score, the player's lives and the level channels. A computer actor whose
// object is activated again after its death (its pool handing it out anew) comes back as it
// started: a fresh character, alert, its body solid again and its decisions resumed.
class QuarnActor : public engine::Behaviour {
  ENGINE_COMPONENT(QuarnActor)

 public:
  enum class ActorType : std::int32_t { NPC = 0, NPCBoss = 1, NPCMiniboss = 2, PlayerCharacter = 3 };
  enum class ReadinessStates : std::int32_t { Dead = 0, Distracted = 1, Alert = 2, Aggro = 3 };
  enum class ActionStates : std::int32_t { Spawning = 0, Idle = 1, Roaming = 2, Interacting = 3 };

  // Where ability effects attach; an unset point is the actor's own transform once created.
  struct EffectTargetPoints {
    engine::Ref<engine::Transform> head;
    engine::Ref<engine::Transform> mainHand;
    engine::Ref<engine::Transform> offHand;
    engine::Ref<engine::Transform> upperBody;
    engine::Ref<engine::Transform> root;
    engine::Ref<engine::Transform> leftFoot;
    engine::Ref<engine::Transform> rightFoot;
  };

  ActorType actorType = ActorType::NPC;
  // The template the actor's live character is copied from.
  std::shared_ptr<ActorCharacterData> characterDefinition;
  // Name the object after the definition rather than after itself.
  bool useActorDataName = true;
  // Detach from the parent at start, keeping the world placement.
  bool moveToRoot = true;
  bool invokeNewLevelEventOnStart = false;
  // -1 or less: the main camera's far clip distance, taken when enabled.
  float maxActiveDistance = -1.0f;
  float maxRenderDistance = -1.0f;
  // Seconds from a death to a computer actor's release, and to the player's respawn.
  float removeTime = 30.0f;
  bool isInvincible = false;
  KORVEX::RangedFloat reactionTime{0.2f, 0.335f};
  float interactDistance = 1.5f;
  std::int32_t socialRange = 10;
  EffectTargetPoints effectTargetPoints;
  std::vector<std::shared_ptr<EffectStateDefinition>> effectStates;

  // The live character; absent for a computer actor without a definition.
  std::shared_ptr<ActorCharacterData> character;
  ReadinessStates readinessState = ReadinessStates::Alert;
  ActionStates actionState = ActionStates::Idle;
  TargetInfo activeTargetInfo;
  bool isTicking = false;
  int instanceID = 0;
  float distanceToLocalPlayer = 0.0f;
  float distanceToActiveTarget = 0.0f;
  // Decisions the loop has taken, for measuring how often actors think.
  std::int64_t decisionCount = 0;

  engine::Ref<engine::Rigidbody> rigidBody;
  engine::Ref<QuarnAnimator> animator;
  engine::Ref<QuarnAudio> audio;
  engine::Ref<QuarnDamageHandler> damageHandler;
  engine::Ref<QuarnFactions> factions;
  // Only for computer actors.
  engine::Ref<QuarnCombatant> combatant;
  engine::Ref<QuarnNavigator> navigator;
  engine::Ref<QuarnSensors> sensors;
  std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinnedMeshRenderers;
  // Every component of the object that reacts to hits (I_Damagable), gathered when created.
  std::vector<engine::Ref<engine::Component>> attackables;
  engine::Ref<engine::Transform> localPlayer;
  engine::Ref<SolvaneGames::Managers::PlayerManager> playerManager;

  bool isPlayerCharacter() const { return actorType == ActorType::PlayerCharacter; }
  bool isActive() const { return distanceToLocalPlayer < maxActiveDistance; }
  bool shouldRender() const { return distanceToLocalPlayer < maxRenderDistance; }
  bool isDead() const { return readinessState == ReadinessStates::Dead; }
  // Whether a death of this player's actor is followed by a respawn (the life is taken in the
  // respawn itself): only while lives are left above 0, so a negative count cannot respawn for
  // ever. Every answer to the player's death asks this.
  bool RespawnsAfterDeath() const;

  // The first actor of the scene whose type is PlayerCharacter.
  static engine::Ref<QuarnActor> FindPlayerActor();
  // The actor on the transform's own object, else the first among its active children (depth
  // first), else, only for a transform with a parent, the first on its object or its ancestors.
  static engine::Ref<QuarnActor> FindActorForTransform(const engine::Ref<engine::Transform>& transform);
  // The actors owning the colliders, in collider order, each once; with `includeBosses` set the
  // bosses and minibosses are left out.
  static std::vector<engine::Ref<QuarnActor>> GetEnemyActorsFromColliders(
      const std::vector<engine::Ref<engine::Collider>>& colliders, bool includeBosses);
  static bool IsLayerInMask(int layer, std::int32_t mask);

  bool HaveActiveTarget() const { return static_cast<bool>(activeTargetInfo.transform); }
  bool HasEffectState(const std::shared_ptr<EffectStateDefinition>& state) const;
  bool HasEffectStates(const std::vector<std::shared_ptr<EffectStateDefinition>>& states) const;
  // Degrees between the forward direction and the way to the active target; 0 without one.
  float AngleToActiveTarget() const;
  void ResetTargets();
  // Targets reset, alert and spawning again.
  void Respawn();
  void Taunt();
  void EnableNavMeshAgent();
  void DisableNavMeshAgent();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);

  void NameObject();
  void CacheSiblings();
  void StartAsPlayer();
  void StartAsComputerActor();
  void TakeUpCharacter();
  void Revive();
  void ScaleByDifficulty();
  void StartDecisionLoop();
  engine::Routine DecisionLoop();
  // One decision: find a target, take it as the active one, and go for it.
  void Decide();
  void SetActionState();
  void ProcessActionState();
  float RoamingSpeed() const;
  void PlayLocomotion(float speed);

  void OnPlayerCompleteLevel();
  void OnStartNewLevel(int level);
  void OnDamageDealt(SolvaneGames::DamageInfo& damage);
  void OnActorKilled(engine::Ref<QuarnActor> victim, engine::Ref<QuarnActor> killer);
  void OnPlayerScoreIncrease(int points);
  void Die(const engine::Ref<QuarnActor>& killer);
  void ReleaseBody();
  void OnPlayerDeath();
  engine::Routine RespawnPlayer(float delay);

  engine::RoutineHandle decisionLoop_;
  // What a death turned off of the body, for a revival to turn on again.
  std::vector<engine::Ref<engine::Collider>> bodyColliders_;
  bool bodyWasKinematic_ = false;
  bool levelEnded_ = false;
};

}  // namespace KORVEX::Actors
