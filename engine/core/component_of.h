#pragma once

#include "engine/core/ref.h"

namespace engine {

// The component of type T on `holder` (a scene object or a component, held by pointer or Ref), or
// an absent Ref when `holder` is absent or has none: for objects that a scene may leave unwired.
template <class T, class Holder>
Ref<T> ComponentOf(const Holder& holder) {
  return holder ? holder->template GetComponent<T>() : Ref<T>();
}

}  // namespace engine
