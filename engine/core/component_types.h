#pragma once

#include <string_view>

#include "engine/core/component_type.h"

namespace engine {

// Component types by name, for code that names them as text: every type declared with
// ENGINE_COMPONENT, from program start (see the macro), kept across Runtimes. A type in an
// anonymous namespace is known only when it declares its own dotted name.
//
// A name is first taken as a full dotted name ("engine.Light", "Velmora.Core.Actions"), then as a
// short kind name ("Light"). When several types share a short kind name, it finds the one whose
// dotted name sorts first (by character codes). Two types declaring one dotted name is an error
// logged at registration, naming both; the second is not known by name.
class ComponentTypes {
 public:
  // The type of that name, or nullptr when none is.
  static const ComponentType* Find(std::string_view name);
};

}  // namespace engine
