#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"

namespace engine {

enum class ParameterAccess { Done, Missing, WrongType };

// The live values of a controller's parameters, addressed by name hash. A trigger is a bool
// that stays set until a transition consumes it or it is reset.
class AnimatorParameters {
 public:
  explicit AnimatorParameters(std::span<const AnimatorControllerParameter> definitions);

  ParameterAccess SetFloat(int id, float value);
  ParameterAccess SetInt(int id, int value);
  ParameterAccess SetBool(int id, bool value);
  ParameterAccess SetTrigger(int id, bool set);

  // Missing parameters read as zero or false.
  float GetFloat(int id) const;
  int GetInt(int id) const;
  bool GetBool(int id) const;  // bools and triggers

  bool Holds(const AnimatorCondition& condition, int parameterId) const;

  // Each float parameter that a playing clip has a curve of takes the sum of those curves'
  // values, each times its clip's weight; the others keep their values.
  void WriteCurves(std::span<const WeightedClip> clips);

  struct Parameter {
    int id = 0;
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float floatValue = 0.0f;
    int intValue = 0;
    bool boolValue = false;
  };
  std::span<const Parameter> parameters() const { return parameters_; }

 private:
  Parameter* Find(int id);
  const Parameter* Find(int id) const;
  template <typename Value>
  ParameterAccess Write(int id, std::initializer_list<AnimatorControllerParameterType> types, Value Parameter::*slot,
                        Value value);

  std::vector<Parameter> parameters_;
};

}  // namespace engine
