#include "engine/core/async_operation.h"

namespace engine {

detail::ConditionWait AsyncOperation::operator co_await() const {
  // A refused operation never completes, as with any wait on a load that cannot happen.
  return detail::ConditionWait{[state = state_] { return state && state->done; }, true};
}

}  // namespace engine
