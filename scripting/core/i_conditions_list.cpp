/*
 * Passes the same target and parameters to each condition still present until one of them refuses.
 */
#include "scripting/core/i_conditions_list.h"

namespace Velmora::Core {

bool IConditionsList::Check(const Target& target, const Parameters& parameters) const {
  for (const engine::Ref<ICondition>& condition : conditions) {
    if (ICondition* asked = condition.get(); asked && !asked->Check(target, parameters)) return false;
  }
  return true;
}

}  // namespace Velmora::Core
