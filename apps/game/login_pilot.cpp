/*
 * Takes the login screen to the main menu a step per frame: Act waits for the backend, then
 * registers or logs in, and after that only watches for the result. Register and StartLogin fill
 * the fields and invoke the buttons. Failures come back through the events that Listen subscribes
 * to, which leave a text in refusal_ for a later Act to report as Failed.
 */
#include "apps/game/login_pilot.h"

#include <string>
#include <string_view>

#include "backend/drennic_manager.h"
#include "content/build_list.h"
#include "engine/core/find.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "game/accounts/user_registration_validator.h"
#include "game/managers/user_manager.h"

namespace {

void Type(const engine::Ref<engine::RichTextInputField>& field, const std::string& text) {
  if (field) field->SetText(text);
}

// Invokes onClick directly on each button of that name under the panel, without asking whether it
// can be pressed; Register makes that check itself before it calls this. A null panel or an
// unmatched name does nothing.
void Press(const engine::Ref<engine::SceneObject>& panel, std::string_view buttonName) {
  if (!panel) return;
  for (const engine::Ref<engine::Button>& button : panel->GetComponentsInChildren<engine::Button>()) {
    if (button->name() == buttonName) button->onClick.Invoke();
  }
}

// Why the road ends after a failed login or registration: a refusal only when the backend
// was reached to make it.
std::string FailureOf(std::string_view refused, const std::string& error) {
  if (!Drennic::DrennicManager::reachedBackend()) return "the server cannot be reached: " + error;
  return std::string(refused) + error;
}

}  // namespace

LoginPilot::Outcome LoginPilot::Fail(std::string reason) {
  failure_ = std::move(reason);
  return Outcome::Failed;
}

LoginPilot::Outcome LoginPilot::Act() {
  if (step_ == Step::Done) return Outcome::ReachedMenu;
  // The scene alone is not enough, the backend must be authenticated too. Tested ahead of
  // refusal_, so reaching the menu wins over a failure heard earlier.
  if (engine::SceneManager::GetActiveScene().buildIndex() == content::kMainMenuScene &&
      Drennic::DrennicManager::isAuthenticated()) {
    step_ = Step::Done;
    return Outcome::ReachedMenu;
  }
  if (refusal_) return Fail(*refusal_);
  const engine::Ref<UserManager> login = engine::FindObjectOfType<UserManager>();
  // Once the manager has triggered the game there is nothing left to press, and the pilot just
  // waits for the menu scene.
  if (!login || login->startGameTriggered()) return Outcome::Playing;
  if (login->findingServerPanel && login->findingServerPanel->activeInHierarchy()) {
    return Fail("the server cannot be reached");
  }
  switch (step_) {
    case Step::WaitForBackend:
      if (!Drennic::DrennicManager::isInitialized()) break;
      // An empty user name means the guest, so a named user passes without this password.
      if (options_.userName.empty() && login->GuestPassword.empty()) {
        return Fail("no guest password: give it with --guest-password-file FILE");
      }
      // Subscribed before anything is pressed, so a failure raised during the press is heard. Both
      // branches below move step_ on, so the handlers are added once.
      Listen(*login);
      if (options_.registerFirst) {
        if (std::optional<std::string> refused = Register(*login)) return Fail(std::move(*refused));
      } else {
        StartLogin(*login);
      }
      break;
    case Step::Registering:
      // The login waits for isNewUser; a registration that fails shows up in refusal_ instead.
      if (login->isNewUser) StartLogin(*login);
      break;
    case Step::LoggingIn:
    case Step::Done:
      break;
  }
  return Outcome::Playing;
}

void LoginPilot::Listen(UserManager& login) {
  // Both handlers capture this pilot's address, so it must stay in place while the events can
  // fire.
  login.eventUserLoginFail.Add(
      login, [this](const std::string& error) { refusal_ = FailureOf("the login was refused: ", error); });
  login.eventUserRegisterFail.Add(
      login, [this](const std::string& error) { refusal_ = FailureOf("the registration was refused: ", error); });
}

std::optional<std::string> LoginPilot::Register(UserManager& login) {
  step_ = Step::Registering;
  login.ShowUserRegistration();
  Type(login.registerUsername, options_.userName);
  Type(login.registerPassword, options_.password);
  Type(login.confirmPassword, options_.password);
  // The options carry no mail address, so one is made from the user name.
  Type(login.registerEmail, options_.userName + "@example.com");
  // The form checks each field as it is typed and keeps its button shut while one fails: a
  // player could not press it either.
  const engine::Ref<UserRegistrationValidator> form =
      login.registerPanel ? login.registerPanel->GetComponent<UserRegistrationValidator>() : nullptr;
  if (form && form->submitButton && !form->submitButton->IsInteractable()) {
    return "the registration form refused it: " + (form->statusText ? form->statusText->text : std::string());
  }
  Press(login.registerPanel, "CreateAccountButton");
  return std::nullopt;
}

void LoginPilot::StartLogin(UserManager& login) {
  step_ = Step::LoggingIn;
  if (options_.userName.empty()) {
    Press(login.loginPanel, "GuestButton");
    return;
  }
  Type(login.LoginUsername, options_.userName);
  Type(login.LoginPassword, options_.password);
  Press(login.loginPanel, "LoginButton");
}
