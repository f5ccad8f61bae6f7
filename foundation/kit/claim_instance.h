#pragma once

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/static_reset.h"

namespace KORVEX {

// What goes when a slot is already held: the later component alone, or its whole object.
enum class Refused { Component, Object };

// "Keep the first instance": answers whether `self` now holds the slot. A later one is destroyed
// at the end of the frame, itself alone or with its whole object; a slot whose holder was
// destroyed reads as free.
template <class T>
bool ClaimInstance(engine::Resettable<engine::Ref<T>>& slot, T& self, Refused refused) {
  if (slot.get()) {
    if (refused == Refused::Object) {
      engine::Destroy(self.sceneObject());
    } else {
      engine::Destroy(self);
    }
    return false;
  }
  slot = self;
  return true;
}

}  // namespace KORVEX
