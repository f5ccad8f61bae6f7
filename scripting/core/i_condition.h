#pragma once

#include "engine/core/behaviour.h"
#include "scripting/core/any_value.h"
#include "scripting/core/i_action.h"

namespace Velmora::Core {

// The base of the framework's conditions: a small component that answers yes or no for an
// invoker. Callers ask Check(target, parameters); each default forwards to the overload with
// fewer arguments (down to true), so a condition overrides only the hook it needs.
class ICondition : public engine::Behaviour {
 public:
  bool Check() { return Passes(); }
  bool Check(const Target& target) { return PassesFor(target); }
  bool Check(const Target& target, const Parameters& parameters) { return PassesWithParameters(target, parameters); }

 protected:
  ICondition() = default;
  ICondition(const ICondition&) = default;

  virtual bool Passes() { return true; }
  virtual bool PassesFor(const Target& /*target*/) { return Passes(); }
  virtual bool PassesWithParameters(const Target& target, const Parameters& /*parameters*/) {
    return PassesFor(target);
  }
};

}  // namespace Velmora::Core
