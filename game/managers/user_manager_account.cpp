// Registration, password reset and the account panel.
#include <memory>
#include <optional>
#include <string_view>

#include "backend/drennic_manager.h"
#include "backend/records/user.h"
#include "engine/core/log.h"
#include "game/accounts/stored_login.h"
#include "game/accounts/text_fields.h"
#include "game/accounts/user_names.h"
#include "game/dialogs/message_dialog_manager.h"
#include "game/localization/localization_manager.h"
#include "game/managers/player_manager.h"
#include "game/managers/user_manager.h"
#include "game/player_info.h"
#include "game/ui_helpers.h"

namespace {

using DialogTypes = MessageDialog::DialogTypes;

// An unset or destroyed field is skipped, so a reply handler can still run when its panel is gone.
void SetText(const engine::Ref<engine::RichTextInputField>& field, const std::string& text) {
  if (field) field->SetText(text);
}

// Switches the object that carries the field and leaves the text alone, so a hidden field can
// still be read.
void ShowField(const engine::Ref<engine::RichTextInputField>& field, bool shown) {
  if (field) field->sceneObject().SetActive(shown);
}

void Dialog(std::string_view title, std::string_view message, DialogTypes type) {
  MessageDialogManager::NewMessageDialog(title, message, type, "");
}

// The first failed check's hint, or none when the form may be sent.
std::optional<std::string_view> RegistrationProblem(const std::string& userName, const std::string& password,
                                                    const std::string& confirmation, const std::string& email) {
  // The order decides which single hint appears: an empty user name together with two different
  // passwords gives only hint_registerNoUser. The email is checked for being filled in, not for
  // its form.
  if (userName.empty()) return "hint_registerNoUser";
  if (password.empty() || confirmation.empty()) return "hint_registerNoPass";
  if (email.empty()) return "hint_registerBadEmail";
  if (password != confirmation) return "hint_userBadPass";
  return std::nullopt;
}

}  // namespace

// Validates the form locally, then creates the account through the backend. Success does not sign
// the player in: it fills the login fields and swaps the register panel for the login panel, so
// the player still has to log in.
void UserManager::UserRegister() {
  const std::string password = TextOf(registerPassword);
  if (const auto problem =
          RegistrationProblem(TextOf(registerUsername), password, TextOf(confirmPassword), TextOf(registerEmail))) {
    SetLabel(registerStatusText, Localized(*problem));
    return;
  }
  // A new record, so the current local user is untouched by a registration. The handler shares
  // ownership of it, which keeps it alive until the reply, when its id and name are read.
  auto account = std::make_shared<Drennic::User>();
  account->userName = TextOf(registerUsername);
  account->password = password;
  account->email = TextOf(registerEmail);
  SetLabel(registerStatusText, Localized("hint_registerCreatingAccount"));
  account->Update([self = engine::Ref<UserManager>(this), account](bool success, const std::string& error) {
    // LogoutUser destroys this manager's object, so a reply may arrive after it is gone; test the
    // reference before touching a member.
    if (!self) return;
    SetLabel(self->registerStatusText, std::string());
    if (!success) {
      engine::Log::Warning("Registration failed: {}", error);
      SetLabel(self->registerStatusText, Localized("hint_registerFail") + "\n\r" + error);
      self->eventUserRegisterFail.Raise(error);
      return;
    }
    SetText(self->registerUsername, std::string());
    SetText(self->registerPassword, std::string());
    SetLabel(self->registerStatusText, Localized("hint_registerAccountCreated"));
    // Filled from the record that was sent, not from the registration fields, which have just been
    // emptied.
    SetText(self->LoginUsername, account->userName);
    SetText(self->LoginPassword, account->password);
    SetShown(self->loginPanel, true);
    SetShown(self->registerPanel, false);
    self->registered_ = {account->id, account->userName};
    self->isNewUser = true;
  });
}

// First step of the password reset. Success swaps the name field and request button for the code,
// the new password and the change button; a refusal leaves the panel as it was. An empty name
// sends nothing.
void UserManager::RequestCode() {
  const std::string userName = TextOf(ChangePasswordUsername);
  if (userName.empty()) return;
  Drennic::User::ResetPassword(userName,
                               [self = engine::Ref<UserManager>(this)](bool success, const std::string& error) {
                                 if (!self) return;
                                 if (!success) {
                                   Dialog("Attention", error, DialogTypes::Alert);
                                   return;
                                 }
                                 ShowField(self->NewPassword, true);
                                 if (self->NewPassword) self->NewPassword->SetInteractable(true);
                                 ShowField(self->Code, true);
                                 // Hidden, not emptied: ChangePassword reads the user name from
                                 // this field again in the second step.
                                 ShowField(self->ChangePasswordUsername, false);
                                 SetShown(self->RequestCodeButton, false);
                                 SetShown(self->ChangePasswordButton, true);
                               });
}

// Second step of the reset. A refusal leaves the code and password fields in place, so the player
// can correct them and send again.
void UserManager::ChangePassword() {
  const std::string newPassword = TextOf(NewPassword);
  Drennic::User::ChangePassword(
      0, TextOf(ChangePasswordUsername), TextOf(Code), newPassword,
      [self = engine::Ref<UserManager>(this), newPassword](bool success, const std::string& error) {
        if (!self) return;
        if (!success) {
          Dialog("Attention", error, DialogTypes::Alert);
          return;
        }
        // The handler uses the captured password, not the field, so the login field receives
        // exactly what the backend accepted even if the player typed on meanwhile.
        SetShown(self->loginPanel, true);
        SetShown(self->ResetPasswordPanel, false);
        self->ResetPasswordPanelToFirstStep();
        SetLabel(self->LoginStatusText, Localized("hint_passwordResetComplete"));
        SetText(self->LoginPassword, newPassword);
      });
}

// Mirrors the success branch of RequestCode: a control shown or hidden there has to be switched
// back here, or the next reset opens halfway through. Only visibility changes; the texts stay.
void UserManager::ResetPasswordPanelToFirstStep() {
  ShowField(NewPassword, false);
  ShowField(Code, false);
  ShowField(ChangePasswordUsername, true);
  SetShown(RequestCodeButton, true);
  SetShown(ChangePasswordButton, false);
}

// Sends up to two independent requests, one for the password and one for the rest of the record.
// Each reports its own result, so one can fail while the other succeeds.
void UserManager::UpdatePlayerAccountInfo() {
  const std::string password = Trimmed(TextOf(AccountPassword));
  // Both sides are trimmed, so "abc " and "abc" match. The check comes before any request, so a
  // mismatch changes nothing.
  if (password != Trimmed(TextOf(AccountPasswordConfirm))) {
    Dialog("Notice!", "The passwords do not match, please try again.", DialogTypes::Info);
    return;
  }
  // Two empty fields also match; that means the player is keeping the current password.
  if (!password.empty()) ChangeUserPassword(password);
  const std::shared_ptr<Drennic::User> user = Drennic::DrennicManager::localUser();
  // Taken before the record is overwritten below; by the time of the reply the user already
  // carries the new name, and OnAccountUpdated needs both to detect a rename.
  const std::string previousUserName = user->userName;
  user->userName = TextOf(AccountUsername);
  user->customData["screenName"] = Drennic::JsonValue(TextOf(AccountScreenname));
  user->email = TextOf(AccountEmail);
  user->Update([self = engine::Ref<UserManager>(this), user, previousUserName](bool success, const std::string& error) {
    if (!success) {
      Dialog("ERROR!", "There was an issue with updating your account.\n\nDETAILS: " + error, DialogTypes::Info);
      return;
    }
    // Only this step needs the manager. The dialog below uses the captured user, so it appears
    // even when the manager is gone.
    if (self) self->OnAccountUpdated(previousUserName);
    Dialog("SUCCESS!", "Account '" + user->userName + "' has been updated.", DialogTypes::Info);
  });
}

// The profile shows the new screen name at once; a renamed account keeps its stored login.
void UserManager::OnAccountUpdated(const std::string& previousUserName) {
  const std::shared_ptr<Drennic::User> user = Drennic::DrennicManager::localUser();
  if (_playerManager && _playerManager->playerInfo) _playerManager->playerInfo->screenName = TextOf(AccountScreenname);
  // An exact comparison, so changing "Ann" to "ann" counts as a rename and updates the names kept
  // below.
  if (user->userName == previousUserName) return;
  if (SameUserName(userName_, previousUserName)) userName_ = user->userName;
  // Moves the stored login only if it belongs to this account; with "ann" stored, renaming "ann"
  // to "anna" stores "anna" with the same password.
  if (StoredLogin::UserName() == previousUserName) StoredLogin::Remember(user->userName, StoredLogin::Password());
}

// Only a failure opens a dialog here; success goes on to OnPasswordChanged, which brings the kept
// copies of the password up to date.
void UserManager::ChangeUserPassword(const std::string& newPassword) {
  Drennic::DrennicManager::localUser()->ChangePassword(
      newPassword, [self = engine::Ref<UserManager>(this), newPassword](bool success, const std::string& error) {
        if (!success) {
          Dialog("ERROR!", "The password for your account could not be updated!\n\nDETAILS: " + error,
                 DialogTypes::Info);
          return;
        }
        if (self) self->OnPasswordChanged(newPassword);
      });
}

// The stored login would otherwise pre-fill a password the backend no longer takes.
void UserManager::OnPasswordChanged(const std::string& newPassword) {
  const std::string stored = StoredLogin::UserName();
  const std::shared_ptr<Drennic::User> user = Drennic::DrennicManager::localUser();
  // An empty password means that no complete credentials are held, and it stays empty so that
  // UserLogin goes on reading the login fields.
  if (!passWord_.empty()) passWord_ = newPassword;
  // Writes the stored name back as it was and replaces only the password; a login stored for
  // another account is left alone.
  if (!stored.empty() && user && SameUserName(stored, user->userName)) StoredLogin::Remember(stored, newPassword);
}

void UserManager::DoesUserExist(const std::string& userName, const std::string& /*password*/) {
  Drennic::User::Exists(userName, emailAddress, {});
}
