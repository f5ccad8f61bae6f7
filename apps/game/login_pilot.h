#pragma once

#include <optional>
#include <string>

#include "apps/game/game_options.h"

class UserManager;

// Plays the login screen for the player: the guest button, or a registered user's name and
// password typed into the login panel (after creating the account when asked). It presses the
// same buttons a player would and reads the outcome from the login manager, never from the
// texts on the screen.
class LoginPilot {
 public:
  enum class Outcome { Playing, ReachedMenu, Failed };

  explicit LoginPilot(const GameOptions& options) : options_(options) {}

  // After each frame. Failed as soon as the login cannot go on.
  Outcome Act();
  const std::string& failure() const { return failure_; }

 private:
  enum class Step { WaitForBackend, Registering, LoggingIn, Done };

  // Hears the login manager's failed logins and registrations; each one ends the road.
  void Listen(UserManager& login);
  // Fills the registration form and sends it; why the form refuses it, when it does.
  std::optional<std::string> Register(UserManager& login);
  void StartLogin(UserManager& login);
  Outcome Fail(std::string reason);

  const GameOptions& options_;
  Step step_ = Step::WaitForBackend;
  std::optional<std::string> refusal_;
  std::string failure_;
};
