#pragma once

#include <stdexcept>

namespace Drennic {

// Raised in the caller by operations used before the server information has arrived; nothing
// is sent.
struct NotInitializedError : std::logic_error {
  NotInitializedError() : std::logic_error("Drennic Manager not initialized") {}
};

// Raised by operations that only the signed-in account may run.
struct NotLocalUserError : std::logic_error {
  NotLocalUserError() : std::logic_error("This method works only on localUser") {}
};

}  // namespace Drennic
