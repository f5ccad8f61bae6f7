#pragma once

#include <string>

#include "engine/core/runtime_module.h"
#include "engine/core/task.h"

namespace engine {

// Anonymous sign-in of the current Runtime's player. The sign-in is local: the player id is
// made once per data folder and kept there, so a device signs in as the same player each run.
class Authentication final : public RuntimeModule {
 public:
  // Completes at once; fails unless the services are initialized.
  static Task<> SignInAnonymouslyAsync();
  static bool isSignedIn();
  // Empty until signed in.
  static const std::string& playerId();

 private:
  static Authentication& Current();

  std::string playerId_;
};

}  // namespace engine
