/*
 * Translates designer-made parameter entries into calls on a skeletal animator and wraps that
 * animator's direct calls against its absence. Awake finds the animator, and the list method sends
 * its entries through SetAnimationParameter, which picks the call by the entry's type. State
 * queries and setters go straight to the same animator.
 */
#include "action/actors/quarn_animator.h"

#include "action/quarn_actor.h"
#include "engine/math/random.h"
#include "engine/text/casing.h"

namespace KORVEX::Actors {

using Types = AnimatorParameter::ParameterTypes;

void QuarnAnimator::Awake() {
  animator = GetComponent<engine::Animator>();
  // The object's own animator wins; children are searched only when it has none.
  if (!animator) animator = GetComponentInChildren<engine::Animator>();
  if (!animator) {
    SetEnabled(false);
    return;
  }
  actor = GetComponent<QuarnActor>();
  layerName = animator->GetLayerName(0);
}

// Only State entries use blendValue and layer, where blendValue is passed as the third argument of
// Play. The other types set a named parameter and ignore both.
void QuarnAnimator::SetAnimationParameter(const AnimatorParameter& entry, float blendValue, int layer) {
  if (!animator) return;
  switch (entry.parameterType) {
    case Types::State:
      animator->Play(entry.parameterName, layer, blendValue);
      break;
    case Types::Trigger:
      animator->SetTrigger(entry.parameterName);
      break;
    case Types::Bool: {
      const std::string value = engine::ToLower(entry.stringValue, engine::Culture::Invariant());
      // The text is lowercased first, so "TRUE" sets true and "False" sets false, while "yes" or
      // an empty text leaves the parameter as it was.
      if (value == "true" || value == "false") animator->SetBool(entry.parameterName, value == "true");
      break;
    }
    case Types::Float:
      animator->SetFloat(entry.parameterName, entry.floatValue);
      break;
    case Types::FloatRange:
      // A ranged entry is drawn anew each time it is applied, so repeated use of one list can give
      // different values.
      animator->SetFloat(entry.parameterName, entry.floatRange.Draw());
      break;
    case Types::Int:
      animator->SetInt(entry.parameterName, entry.intValue);
      break;
    case Types::IntRange:
      animator->SetInt(entry.parameterName, entry.intRange.Draw());
      break;
  }
}

void QuarnAnimator::ProcessAnimatorParameterList(const ParameterList& list, float blendValue) {
  // Holds pointers into the caller's list, which must therefore not be changed or freed before the
  // chosen entry is applied.
  std::vector<const AnimatorParameter*> randomEntries;
  for (const AnimatorParameter& entry : list) {
    if (entry.triggerOdds == AnimatorParameter::TriggerOdds::Always) {
      SetAnimationParameter(entry, blendValue, 0);
    } else {
      randomEntries.push_back(&entry);
    }
  }
  // Leaves before the draw, since an empty list has no entry to index.
  if (randomEntries.empty()) return;
  const int chosen = engine::Random::Range(0, static_cast<int>(randomEntries.size()));
  SetAnimationParameter(*randomEntries[static_cast<std::size_t>(chosen)], blendValue, 0);
}

// Without an animator the answer is false, the same as for a state that does not match.
bool QuarnAnimator::IsCurrentStateName(std::string_view name, int layer) const {
  return animator && animator->GetCurrentAnimatorStateInfo(layer).IsName(name);
}

bool QuarnAnimator::IsCurrentStateTag(std::string_view tag, int layer) const {
  return animator && animator->GetCurrentAnimatorStateInfo(layer).IsTag(tag);
}

void QuarnAnimator::Reset() {
  // The animator's controller must define a trigger with exactly this name for the reset to have
  // an effect.
  if (animator) animator->SetTrigger("spawnReset");
}

void QuarnAnimator::SetTrigger(engine::NameOrId parameter) {
  if (animator) animator->SetTrigger(parameter);
}

void QuarnAnimator::SetBool(engine::NameOrId parameter, bool value) {
  if (animator) animator->SetBool(parameter, value);
}

bool QuarnAnimator::GetBool(engine::NameOrId parameter) const { return animator && animator->GetBool(parameter); }

void QuarnAnimator::SetInteger(engine::NameOrId parameter, int value) {
  if (animator) animator->SetInt(parameter, value);
}

// Reads an integer parameter but returns it as a float, so a caller that needs a whole number has
// to convert it back.
float QuarnAnimator::GetInteger(engine::NameOrId parameter) const {
  return animator ? static_cast<float>(animator->GetInt(parameter)) : 0.0f;
}

void QuarnAnimator::SetFloat(engine::NameOrId parameter, float value) {
  if (animator) animator->SetFloat(parameter, value);
}

void QuarnAnimator::SetFloat(engine::NameOrId parameter, float value, float dampTime, float deltaTime) {
  if (animator) animator->SetFloat(parameter, value, dampTime, deltaTime);
}

float QuarnAnimator::GetFloat(engine::NameOrId parameter) const {
  return animator ? animator->GetFloat(parameter) : 0.0f;
}

}  // namespace KORVEX::Actors
