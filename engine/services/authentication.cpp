/*
 * Signs the player in by loading an identifier from the data folder into the current Runtime's
 * module. A non-empty id is itself the signed-in state, so no separate flag can disagree with it.
 */
#include "engine/services/authentication.h"

#include <stdexcept>

#include "engine/core/runtime.h"
#include "engine/services/persistent_identifier.h"
#include "engine/services/services.h"

namespace engine {

Authentication& Authentication::Current() { return Runtime::Current().Module<Authentication>(); }

Task<> Authentication::SignInAnonymouslyAsync() {
  TaskSource<> signedIn;
  if (!Services::isInitialized()) {
    // The failure travels in the returned task and is not thrown from this call.
    signedIn.SetException(std::make_exception_ptr(std::runtime_error("Online services are not initialized")));
    return signedIn.task();
  }
  Authentication& authentication = Current();
  // Signing in again keeps the id already in memory and does not touch the file.
  if (authentication.playerId_.empty()) {
    authentication.playerId_ = LoadOrCreateIdentifier(Services::DataFile("player_id"));
  }
  signedIn.SetResult();
  return signedIn.task();
}

bool Authentication::isSignedIn() { return !Current().playerId_.empty(); }

const std::string& Authentication::playerId() { return Current().playerId_; }

}  // namespace engine
