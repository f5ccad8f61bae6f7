#pragma once

#include <type_traits>

#include "engine/core/ref.h"
#include "engine/core/scene_event.h"

namespace SolvaneGames::Events {

// Binds an operation without parameters to a control's change event, which passes the new
// value. The target is held by Ref, so a copy of the hierarchy calls the copy's target, and a
// destroyed target is skipped.
template <class Arg, class Target, class Owner>
requires std::is_base_of_v<Owner, Target>
void BindIgnoringValue(engine::SceneEvent<Arg>& event, Target& target, void (Owner::*operation)()) {
  event.Bind([target = engine::Ref<Target>(target), operation](Arg) {
    if (Target* live = target.get()) (live->*operation)();
  });
}

}  // namespace SolvaneGames::Events
