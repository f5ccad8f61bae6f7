#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "action/actors/damage_record.h"
#include "action/actors/quarn_animator.h"
#include "action/actors/target_info.h"
#include "action/damage_info.h"
#include "engine/core/data_asset.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"
#include "foundation/kit/ranged_value.h"

namespace KORVEX::Actors {

class QuarnActor;
class QuarnProjectile;

// One actor's use of an ability. The asset is shared by every actor that lists it; what changes
// as it is used lives here, once per actor, so each actor has its own cooldown and a projectile's
// record names the actor that fired it.
struct AbilityState {
  // Seconds left; ready at 0 or less.
  float cooldown = 0.0f;
  // The current record: a default one from each execution until the hit is rolled a frame later.
  DamageRecord damageInfo;
  engine::Ref<QuarnActor> owner;

  bool ready() const { return cooldown <= 0.0f; }
};

// A designer's attack: its damage roll (maximum excluded), type and reach, its cooldown, the
// animator entries that play it and the effects spawned at points of the body when the attack's
// animation reaches its start, active and end moments. Always held by shared pointer.
class ActorAbility : public engine::DataAsset, public std::enable_shared_from_this<ActorAbility> {
 public:
  // Where an effect appears: a point of the acting actor's body. The Target_ points resolve to
  // nothing, so their effects spawn nothing.
  enum class EffectTransforms : std::int32_t {
    Source_Head = 0,
    Source_Mainhand = 1,
    Source_Offhand = 2,
    Source_BodyUpper = 3,
    Source_BodyCenter = 4,
    Source_FootLeft = 5,
    Source_FootRight = 6,
    Source_Ground = 7,
    Target_Head = 8,
    Target_Mainhand = 9,
    Target_Offhand = 10,
    Target_BodyUpper = 11,
    Target_BodyCenter = 12,
    Target_FootLeft = 13,
    Target_FootRight = 14,
    Target_Ground = 15,
  };
  // Parent_Local: the effect becomes a child of the body point; Parent_World: it is placed there.
  enum class ObjectSpace : std::int32_t { Parent_Local = 0, Parent_World = 1 };

  struct SpecialEffect {
    engine::Ref<engine::SceneObject> prefabObject;
    EffectTransforms effectTransform = EffectTransforms::Source_Head;
    ObjectSpace objectSpace = ObjectSpace::Parent_Local;
  };

  // A sprite's name, for menus.
  std::string iconSprite;
  std::string description;
  // A Death ability builds no record of its own.
  SolvaneGames::DamageType damageType = SolvaneGames::DamageType::Death;
  std::int32_t damageMin = 0;
  std::int32_t damageMax = 0;
  KORVEX::RangedFloat range{0.0f, 2.5f};
  float cooldownTime = 1.0f;
  // Added to the aim point when the target is at or below, or above, the owner.
  engine::Vector3 aimOffsetLow{0.0f};
  engine::Vector3 aimOffsetHigh{0.0f};
  // Extra aim height per unit of distance to the target.
  float distanceModifier = 0.001f;
  std::vector<AnimatorParameter> animationTriggers;
  std::vector<SpecialEffect> startAbilityEffects;
  std::vector<SpecialEffect> activeAbilityEffects;
  std::vector<SpecialEffect> endAbilityEffects;

  // Starts the use and its cooldown on the source actor and answers one of the animation
  // triggers, drawn uniformly (an empty entry without triggers). The hit is rolled one frame
  // later, when both actors are still there.
  AnimatorParameter Execute(const std::shared_ptr<AbilityState>& state, QuarnActor& source, QuarnActor& target) const;
  // Creates the effect at the body point after `delay` seconds of game time (0: the next frame),
  // on `layer`; a projectile among them is given the use's record, aimed at the owner's combat
  // target with lead for its motion and launched.
  engine::Routine SpawnAbilityEffect(std::shared_ptr<AbilityState> state, SpecialEffect effect,
                                     engine::Ref<engine::Transform> parent, int layer, float delay) const;
  // Where the projectile must fly to meet the target: its position led by half its rigid body's
  // velocity over the projectile's flight time from the owner.
  engine::Vector3 AimProjectile(const AbilityState& state, const TargetInfo& target,
                                const QuarnProjectile& projectile) const;

 private:
  std::shared_ptr<const ActorAbility> Self() const;
  static engine::Routine ProcessExecution(std::shared_ptr<const ActorAbility> ability,
                                          std::shared_ptr<AbilityState> state, engine::Ref<QuarnActor> source,
                                          engine::Ref<QuarnActor> target);
  static engine::Routine ProcessCooldown(float cooldownTime, std::shared_ptr<AbilityState> state);
  static engine::Routine SpawnEffect(std::shared_ptr<const ActorAbility> ability, std::shared_ptr<AbilityState> state,
                                     SpecialEffect effect, engine::Ref<engine::Transform> parent, int layer,
                                     float delay);
  void AimAndLaunch(AbilityState& state, QuarnProjectile& projectile) const;
};

}  // namespace KORVEX::Actors
