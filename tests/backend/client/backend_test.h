#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/drennic_manager.h"
#include "backend/drennic_settings.h"
#include "backend/records/user.h"
#include "engine/core/runtime.h"
#include "tests/support/engine_test.h"
#include "tests/support/peers_test.h"
#include "tests/support/step_until.h"

namespace Drennic {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// The backend client against the loopback peer, which shares the client's settings.
class BackendTest : public test_support::PeersEngineTest {
 protected:
  static constexpr const char* kGuestName = "Guest";
  static constexpr const char* kGuestPassword = "guest-pass";

  BackendTest();

  // The manager with `settings`, once the server information has arrived (or failed).
  DrennicManager& StartManager();
  bool Await(const std::function<bool()>& done) { return test_support::StepUntil(runtime, done); }

  // A new account on the peer, signed in as the local user.
  std::shared_ptr<User> SignIn(const std::string& username, const std::string& password);

  std::vector<peers::RecordedRequest> Requests(const std::string& script);
  // The fields of the last request to the script, in the order sent.
  FormFields LastFields(const std::string& script);
  // The field names of the last request to the script, in the order sent.
  std::vector<std::string> LastFieldNames(const std::string& script);

  // (success, error) of a backend callback, once it ran.
  struct Outcome {
    bool arrived = false;
    bool success = false;
    std::string error;
    User::ResultCallback Callback() {
      return [this](bool ok, const std::string& text) {
        arrived = true;
        success = ok;
        error = text;
      };
    }
  };
  // Runs frames until the outcome arrived.
  const Outcome& Awaited(Outcome& outcome);
  DrennicSettings settings;
};

}  // namespace Drennic
