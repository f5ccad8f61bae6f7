#include "action/actors/quarn_navigator.h"

#include "action/quarn_actor.h"

namespace KORVEX::Actors {

void QuarnNavigator::Awake() { actor = GetComponent<QuarnActor>(); }

void QuarnNavigator::SetTarget(const engine::Ref<QuarnActor>& target, const engine::Ref<engine::Transform>& transform) {
  if (transform) targetInfo_ = {target, transform};
}

}  // namespace KORVEX::Actors
