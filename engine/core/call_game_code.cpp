/*
 * Logs a failure caught at the boundary around game code, naming the object only when one was
 * passed.
 */
#include "engine/core/call_game_code.h"

#include "engine/core/log.h"

namespace engine::detail {

void LogGameCodeFailure(std::string_view what, const Object* object, std::string_view message) {
  if (object) {
    Log::Error("{} of {}: {}", what, ToText(*object), message);
  } else {
    Log::Error("{}: {}", what, message);
  }
}

}  // namespace engine::detail
