#pragma once

#include <string>
#include <string_view>

namespace engine {

// Standard base64: the RFC 4648 alphabet with "=" padding and no line breaks.
std::string Base64Encode(std::string_view bytes);

// Throws DataError for text that is not in that form (a character outside the alphabet, a
// length that is not a multiple of four, misplaced padding).
std::string Base64Decode(std::string_view text);

}  // namespace engine
