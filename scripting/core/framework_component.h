#pragma once

#include <string_view>

#include "engine/core/component_type.h"

// Declares a framework component type to the engine together with its full dotted name
// ("Velmora.Core.Actions"), which names singleton objects and settings assets. Place it first in
// the class body, as ENGINE_COMPONENT; it leaves the access private.
#define VELMORA_COMPONENT(Type, DottedName)                 \
  ENGINE_COMPONENT(Type)                                    \
 public:                                                    \
  static constexpr std::string_view kFullName = DottedName; \
                                                            \
 private:

namespace Velmora::Core {

// The full dotted name of a framework type (a component or a settings asset).
template <class T>
constexpr std::string_view FullTypeName() {
  return T::kFullName;
}

}  // namespace Velmora::Core
