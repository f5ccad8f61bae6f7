#pragma once

#include <string_view>
#include <type_traits>

#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace Velmora::Core {

// The full dotted name of a framework type, which names singleton objects and settings assets: a
// component's as the engine's type registry knows it (from its namespaces, "Velmora.Core.Actions"),
// a settings asset's as it declares it (kFullName).
template <class T>
std::string_view FullTypeName() {
  if constexpr (std::is_base_of_v<engine::Component, T>) {
    return engine::ComponentType::Of<T>().dottedName();
  } else {
    return T::kFullName;
  }
}

}  // namespace Velmora::Core
