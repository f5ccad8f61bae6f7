#pragma once

#include <string>
#include <string_view>

namespace engine {

// Resolves `reference` against the absolute address `base` by the strict rules for
// relative references (RFC 3986, section 5.2), dot segments removed.
std::string ResolveUriReference(std::string_view base, std::string_view reference);

}  // namespace engine
