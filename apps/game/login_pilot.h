#pragma once

#include <string>

#include "apps/game/game_options.h"

class UserManager;

// Plays the login screen for the player: the guest button, or a registered user's name and
// password typed into the login panel (after creating the account when asked). It presses the
// same buttons a player would.
class LoginPilot {
 public:
  enum class Outcome { Playing, ReachedMenu, Failed };

  explicit LoginPilot(const GameOptions& options) : options_(options) {}

  // After each frame. Failed when the login screen shows that the road cannot go on.
  Outcome Act();
  const std::string& failure() const { return failure_; }

 private:
  enum class Step { WaitForBackend, Registering, LoggingIn, Done };

  void StartLogin(UserManager& login);
  Outcome Fail(std::string reason);

  const GameOptions& options_;
  Step step_ = Step::WaitForBackend;
  std::string failure_;
};
