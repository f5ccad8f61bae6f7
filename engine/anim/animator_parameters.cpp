/*
 * Keeps a controller's parameter values in one flat table, built from its definitions, and serves
 * setters, getters, condition tests and curve updates from it. Access by id goes through Find, a
 * linear search, and the setters share Write, which checks the type before it stores. Each entry
 * has separate float, int and bool slots; the type decides which slot a setter may change, while
 * the getters read their slot without checking it.
 */
#include "engine/anim/animator_parameters.h"

#include <algorithm>

#include "engine/anim/string_to_hash.h"

namespace engine {

using Type = AnimatorControllerParameterType;

AnimatorParameters::AnimatorParameters(std::span<const AnimatorControllerParameter> definitions) {
  for (const auto& definition : definitions) {
    parameters_.push_back(Parameter{StringToHash(definition.name), definition.name, definition.type,
                                    definition.defaultFloat, definition.defaultInt, definition.defaultBool});
  }
}

AnimatorParameters::Parameter* AnimatorParameters::Find(int id) {
  auto found = std::ranges::find(parameters_, id, &Parameter::id);
  // If two names hash to the same id, the earlier definition is the one found.
  return found == parameters_.end() ? nullptr : &*found;
}

const AnimatorParameters::Parameter* AnimatorParameters::Find(int id) const {
  // Casting const away is harmless because the other overload only searches.
  return const_cast<AnimatorParameters*>(this)->Find(id);
}

void AnimatorParameters::WriteCurves(std::span<const WeightedClip> clips) {
  for (Parameter& parameter : parameters_) {
    if (parameter.type != Type::Float) continue;
    // Tells "no playing clip has this curve", which keeps the old value, from "the curves sum to
    // zero", which stores 0.
    bool animated = false;
    float value = 0.0f;
    for (const WeightedClip& playing : clips) {
      auto curve = playing.clip->curves.find(parameter.name);
      if (curve == playing.clip->curves.end()) continue;
      animated = true;
      // Weights are not rescaled to 1: values 2 and 4 at weights 0.25 and 0.75 give 3.5, but a
      // lone 4 at weight 0.5 gives 2.
      value += playing.weight * curve->second.Evaluate(playing.seconds);
    }
    if (animated) parameter.floatValue = value;
  }
}

template <typename Value>
ParameterAccess AnimatorParameters::Write(int id, std::initializer_list<Type> types, Value Parameter::*slot,
                                          Value value) {
  Parameter* parameter = Find(id);
  if (!parameter) return ParameterAccess::Missing;
  // A wrong type is reported before the slot is touched, so a failed write changes nothing.
  if (std::ranges::find(types, parameter->type) == types.end()) return ParameterAccess::WrongType;
  parameter->*slot = value;
  return ParameterAccess::Done;
}

ParameterAccess AnimatorParameters::SetFloat(int id, float value) {
  return Write(id, {Type::Float}, &Parameter::floatValue, value);
}

ParameterAccess AnimatorParameters::SetInt(int id, int value) {
  return Write(id, {Type::Int}, &Parameter::intValue, value);
}

ParameterAccess AnimatorParameters::SetBool(int id, bool value) {
  return Write(id, {Type::Bool}, &Parameter::boolValue, value);
}

ParameterAccess AnimatorParameters::SetTrigger(int id, bool set) {
  // Triggers share the bool slot but not the type, so SetBool on a trigger answers WrongType.
  return Write(id, {Type::Trigger}, &Parameter::boolValue, set);
}

float AnimatorParameters::GetFloat(int id) const {
  const Parameter* parameter = Find(id);
  return parameter ? parameter->floatValue : 0.0f;
}

int AnimatorParameters::GetInt(int id) const {
  const Parameter* parameter = Find(id);
  return parameter ? parameter->intValue : 0;
}

bool AnimatorParameters::GetBool(int id) const {
  const Parameter* parameter = Find(id);
  return parameter && parameter->boolValue;
}

bool AnimatorParameters::Holds(const AnimatorCondition& condition, int parameterId) const {
  const Parameter* parameter = Find(parameterId);
  // A missing parameter fails every mode, even IfNot and NotEqual.
  if (!parameter) return false;
  // Brings the three kinds to one float for the threshold modes; a set bool counts as 1, so it is
  // Greater than 0.5.
  float value = parameter->type == Type::Float ? parameter->floatValue
                : parameter->type == Type::Int ? static_cast<float>(parameter->intValue)
                                               : (parameter->boolValue ? 1.0f : 0.0f);
  switch (condition.mode) {
    case AnimatorConditionMode::If:
      return parameter->boolValue;
    case AnimatorConditionMode::IfNot:
      return !parameter->boolValue;
    case AnimatorConditionMode::Greater:
      return value > condition.threshold;
    case AnimatorConditionMode::Less:
      return value < condition.threshold;
    case AnimatorConditionMode::Equals:
      return value == condition.threshold;
    case AnimatorConditionMode::NotEqual:
      return value != condition.threshold;
  }
  return false;
}

}  // namespace engine
