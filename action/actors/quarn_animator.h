#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "foundation/kit/ranged_value.h"

namespace KORVEX::Actors {

class QuarnActor;

// One entry of a designer's list of animator parameters.
struct AnimatorParameter {
  enum class TriggerOdds : std::int32_t { Always = 0, Random = 1 };
  enum class ParameterTypes : std::int32_t {
    State = 0,
    Trigger = 1,
    Bool = 2,
    Float = 3,
    FloatRange = 4,
    Int = 5,
    IntRange = 6
  };

  TriggerOdds triggerOdds = TriggerOdds::Always;
  ParameterTypes parameterType = ParameterTypes::State;
  // The animator parameter, or the state's name for State.
  std::string parameterName;
  // A Bool entry's value, "true" or "false" in any case; any other text changes nothing.
  std::string stringValue;
  float blendValue = 0;  // the blend applied is always the caller's
  float floatValue = 0;
  KORVEX::RangedFloat floatRange;
  std::int32_t intValue = 0;
  KORVEX::RangedInt intRange;
};

// Plays an actor's lists of animator parameters on its skeletal animator. Without a skeletal
// animator on its object or among its children it disables itself when created.
class QuarnAnimator : public engine::Behaviour {
  ENGINE_COMPONENT(QuarnAnimator)

 public:
  using ParameterList = std::vector<AnimatorParameter>;

  ParameterList idleTriggers;
  ParameterList roamTriggers;
  ParameterList chaseTriggers;
  float tauntAnimBlendValue = 0.03f;
  ParameterList tauntTriggers;
  float hitAnimBlendValue = 0.03f;
  ParameterList hitFrontTriggers;
  float dieAnimBlendValue = 0.02f;
  ParameterList deathTriggers;

  engine::Ref<engine::Animator> animator;
  engine::Ref<QuarnActor> actor;
  const int moveSpeedHash = engine::Animator::StringToHash("moveSpeed");
  // The name of the skeletal animator's layer 0, read when created.
  std::string layerName;

  void SetAnimationParameter(const AnimatorParameter& entry, float blendValue, int layer);
  // Every Always entry in order, then one of the Random entries, all on layer 0.
  void ProcessAnimatorParameterList(const ParameterList& list, float blendValue);
  bool IsCurrentStateName(std::string_view name, int layer) const;
  bool IsCurrentStateTag(std::string_view tag, int layer) const;
  void Reset();

  // Forwards to the skeletal animator (nothing, or 0, without one).
  void SetTrigger(engine::NameOrId parameter);
  void SetBool(engine::NameOrId parameter, bool value);
  bool GetBool(engine::NameOrId parameter) const;
  void SetInteger(engine::NameOrId parameter, int value);
  float GetInteger(engine::NameOrId parameter) const;
  void SetFloat(engine::NameOrId parameter, float value);
  void SetFloat(engine::NameOrId parameter, float value, float dampTime, float deltaTime);
  float GetFloat(engine::NameOrId parameter) const;

  void Awake() override;
};

}  // namespace KORVEX::Actors
