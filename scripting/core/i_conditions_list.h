#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "scripting/core/i_condition.h"

namespace Velmora::Core {

// A gate of conditions that all must pass, asked in order: the first one that fails ends the
// walk (later ones are not asked), a missing one passes, and an empty list passes.
class IConditionsList final : public engine::Behaviour {
  ENGINE_COMPONENT(IConditionsList)

 public:
  std::vector<engine::Ref<ICondition>> conditions;

  bool Check(const Target& target, const Parameters& parameters) const;
};

}  // namespace Velmora::Core
