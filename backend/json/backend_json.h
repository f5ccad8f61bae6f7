#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "backend/json/json_reader.h"
#include "backend/json/json_value.h"

namespace Drennic {

// The backend client's reader, remembering where the last parse failed so that a caller can
// log the spot. Main thread only, like the rest of the client.
class BackendJson {
 public:
  // The parsed value, or none on a syntax error (see ReadJson for what is accepted).
  static std::optional<JsonValue> Decode(std::string_view text);

  static bool lastDecodeSuccessful();
  // -1 after a parse without error.
  static std::ptrdiff_t getLastErrorIndex();
  // The last text from 5 characters before the error to 15 after it, clipped to the text;
  // empty when the last parse had no error.
  static std::string getLastErrorSnippet();
  // The sentence that says what was wrong; empty when the last parse had no error.
  static std::string_view getLastErrorReason();
};

}  // namespace Drennic
