#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "action/actors/actor_ability.h"
#include "action/actors/target_info.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"

namespace SolvaneGames {
class DamageInfo;
}

namespace KORVEX::Actors {

class QuarnActor;

// A computer-controlled actor's fighting: it picks the most hostile actor it sees as its target,
// alerts allies of its faction, pursues the target and attacks it with the first ready ability.
// The hub finds it beside itself and runs its steps from the decision loop.
class QuarnCombatant : public engine::Behaviour {
  ENGINE_COMPONENT(QuarnCombatant)

 public:
  // One ability the actor lists, with this actor's own use of it (given when cached).
  struct CombatAbility {
    std::shared_ptr<ActorAbility> ability;
    std::shared_ptr<AbilityState> state;

    explicit operator bool() const { return static_cast<bool>(ability); }
  };
  // How allies hand this actor a target.
  class EventSetTarget : public engine::Event<TargetInfo> {};

  static constexpr float globalCooldownTime = 1.0f;

  // When not empty the actor never scans: it takes the player as its target.
  std::string autoTargetTag;
  std::vector<CombatAbility> combatAbilities;
  bool recacheAbilitiesOnTick = false;

  TargetInfo targetInfo;
  // The working list, rebuilt from `combatAbilities` when cached.
  std::vector<CombatAbility> abilities;
  bool targetIsPickedUp = false;
  // The last scan's result, the most hostile and the most friendly first.
  std::vector<engine::Ref<QuarnActor>> visibleEnemyActors;
  std::vector<engine::Ref<QuarnActor>> visibleFriendlyActors;
  float currentGlobalCooldown = 0.0f;
  CombatAbility activeAbility;
  CombatAbility previousAbility;
  engine::Ref<QuarnActor> actor;
  EventSetTarget eventSetTarget;

  // The combatant has a target while its target's actor exists.
  bool HasTarget() const { return static_cast<bool>(targetInfo.actor); }
  // Looks for a target among the actors in sight; only while it has none.
  void ScanForVisibleActors();
  // Takes the target (steering at the actor's own transform when none is given) unless it has
  // one, turns aggressive and alerts its allies.
  void SetTarget(const TargetInfo& target);
  // Lets a picked-up target go, empties the target and, unless dead, calms down to alert.
  void ResetTarget();
  // One pursuit and attack step.
  void PersueAndAttack();
  // A hit from an attacker turns the actor on it when it has no target yet.
  void EventActorAttacked(const SolvaneGames::DamageInfo& damage);
  // The first ready ability in list order; none while all cool down.
  CombatAbility GetNextAvailableAbility() const;
  // The body point of the acting actor; none for the Target_ points.
  static engine::Ref<engine::Transform> EffectSourceToTransform(ActorAbility::EffectTransforms point,
                                                                QuarnActor& actor);
  // Entry points for the attack clips' animation events.
  void AnimationEventAbilityStart();
  void AnimationEventAbilityActivate();
  void AnimationEventAbilityEnd();
  void TriggerGlobalCooldown();
  // Holds the target in the main hand (2), the off hand (1) or at the scene root (other values).
  void PickUpTarget(int mountPoint);
  void ReleaseTarget();
  void AlertNearbyAlliesToTarget(const engine::Ref<QuarnActor>& target, const engine::Ref<engine::Transform>& at);
  void CacheAbilities();
  // Splits the visible actors into enemies and friends by this actor's regard for their faction.
  void SortVisibleActors(const std::vector<engine::Ref<QuarnActor>>& visible);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);

  // Each ability listed by this actor has one use, kept across re-caching; a copy of the
  // component starts with none.
  class AbilityStates {
   public:
    AbilityStates() = default;
    AbilityStates(const AbilityStates& /*other*/) {}
    AbilityStates& operator=(const AbilityStates&) = delete;
    std::shared_ptr<AbilityState> For(const std::shared_ptr<ActorAbility>& ability);

   private:
    std::vector<std::pair<std::shared_ptr<ActorAbility>, std::shared_ptr<AbilityState>>> states_;
  };

  void OnTargetFromAlly(TargetInfo target);
  void FaceTarget(const engine::Vector3& target);
  void SpawnEffects(const std::vector<ActorAbility::SpecialEffect>& effects);
  void SetPickedUpTargetHeld(engine::Transform& target, bool held) const;
  engine::Routine AllyAlert(TargetInfo target);
  engine::Routine GlobalCooldown();

  AbilityStates states_;
  std::vector<engine::Ref<QuarnActor>> seen_;
};

}  // namespace KORVEX::Actors
