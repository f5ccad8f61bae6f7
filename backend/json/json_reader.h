#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "backend/json/json_value.h"

namespace Drennic {

// Containers nested deeper than this are a syntax error, so hostile text cannot exhaust the stack.
inline constexpr int kMaxJsonDepth = 512;

struct JsonSyntaxError {
  std::size_t index = 0;    // byte offset in the text where reading stopped
  std::string_view reason;  // a fixed sentence, valid for the whole run
};

// Exactly one of the two is meaningful: `value` when reading succeeded, else `error`.
struct JsonReadResult {
  std::optional<JsonValue> value;
  JsonSyntaxError error;
};

// Reads the first complete JSON value of `text`, after one leading UTF-8 byte-order mark if
// there is one; whatever follows the value is ignored. Error indexes count from the text's
// first byte. Texts are UTF-8: invalid bytes and lone surrogate escapes become U+FFFD,
// surrogate pairs are joined. Never throws on bad input.
JsonReadResult ReadJson(std::string_view text);

}  // namespace Drennic
