#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "content/build_list.h"
#include "engine/core/find.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "game/managers/player_manager.h"
#include "game/managers/user_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/peers_test.h"
#include "tests/support/step_until.h"
#include "tests/support/temp_folder.h"

namespace content_test {

inline constexpr std::string_view kGuestPassword = "shared-guest-secret";

// The game from its first scene against the loopback peers, with the device's preferences and
// credentials in a fresh folder. The player's presses go through the login screen's buttons.
class LoginRoadTest : public test_support::PeersEngineTest {
 protected:
  LoginRoadTest();
  ~LoginRoadTest() override;

  // Boots the build list and steps until the login screen is up and the backend answered.
  engine::Ref<UserManager> LoginScreen();
  bool StepUntil(const std::function<bool()>& done) { return test_support::StepUntil(runtime, done); }
  bool Reaches(int buildIndex);
  // Boots the game and signs in as the shared guest, up to the main menu's first frame.
  void GuestToTheMenu();
  // The login manager of the current scenes (none after a logout took it down).
  static engine::Ref<UserManager> Login() { return engine::FindObjectOfType<UserManager>(); }
  static engine::Ref<SolvaneGames::Managers::PlayerManager> Player() {
    return engine::FindObjectOfType<SolvaneGames::Managers::PlayerManager>();
  }
  static void Press(const engine::Ref<engine::SceneObject>& panel, std::string_view button);
  // The value of a form field of a request the peers received, wherever it stands in the body;
  // empty when absent.
  static std::string Field(const peers::RecordedRequest& request, std::string_view name);
  static void Type(const engine::Ref<engine::RichTextInputField>& field, const std::string& text) {
    field->SetText(text);
  }
  void LogIn(const std::string& userName, const std::string& password);
  // Fills the registration panel and creates the account (e-mail "<name>@example.com").
  void Register(const std::string& userName, const std::string& password);
  // An account that exists on the backend before the game starts.
  void CreateAccount(const std::string& userName, const std::string& password);
  test_support::TempFolder device;
  content::Deployment deployment;
};

}  // namespace content_test
