#pragma once

#include <memory>
#include <string>

#include "scripting/core/i_condition.h"
#include "tests/scripting/action_doubles.h"

namespace scripting_test {

// Notes "<label>?" each time it is asked and answers `passes`.
class Answers final : public Velmora::Core::ICondition {
  ENGINE_COMPONENT(Answers)

 public:
  std::shared_ptr<Journal> journal;
  std::string label;
  bool passes = true;

 protected:
  bool Passes() override {
    journal->Add(label + "?");
    return passes;
  }
};

// Passes when the run's first parameter is the integer `expected`.
class FirstParameterIs final : public Velmora::Core::ICondition {
  ENGINE_COMPONENT(FirstParameterIs)

 public:
  int expected = 0;

 protected:
  bool PassesWithParameters(const Velmora::Core::Target&, const Velmora::Core::Parameters& parameters) override {
    return !parameters.empty() && parameters.front().As<int>() && *parameters.front().As<int>() == expected;
  }
};

}  // namespace scripting_test
