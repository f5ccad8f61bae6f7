#pragma once

#include <string_view>

namespace engine {

// The numeric id of a parameter, state or tag name: stable across runs and builds, so ids
// may be computed once and kept.
int StringToHash(std::string_view name);

}  // namespace engine
