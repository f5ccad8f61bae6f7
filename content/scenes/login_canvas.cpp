/*
 * Builds the account screens as panels under one canvas and records their fields, labels and
 * buttons in the user manager. The manager is thus both the holder of the controls and the target
 * of most presses. Registration adds a validator that watches the form's fields and holds the
 * submit button, while the new-account and logout buttons have components of their own. Within a
 * panel, controls are created before the components that are given references to them.
 */
#include "content/scenes/login_canvas.h"

#include "content/scenes/ui_kit.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/accounts/login_button.h"
#include "game/accounts/logout_buttons.h"
#include "game/accounts/user_connection_status.h"
#include "game/accounts/user_registration_validator.h"
#include "game/managers/user_manager.h"

namespace content {
namespace {

using ContentType = engine::InputFieldControl::ContentType;
using ui::Button;
using ui::Child;
using ui::Field;
using ui::Label;

// The login, guest, register and reset buttons all call the manager directly; only the login
// button is tied to the contents of the fields.
void BuildLoginPanel(engine::SceneObject& panel, UserManager& manager) {
  manager.LoginUsername = Field(panel, "Username", ContentType::Name);
  manager.LoginPassword = Field(panel, "Password", ContentType::Password);
  manager.LoginStatusText = Label(panel, "Status");
  // Usable once both fields hold text.
  engine::Button& login = Button(panel, "LoginButton", manager, &UserManager::LoginWithFields);
  // Takes the two references stored above, so the fields must be created before this line or the
  // list would hold empty ones.
  login.sceneObject().AddComponent<LoginButton>().inputs = {manager.LoginUsername, manager.LoginPassword};
  // The status component shares the label's object, so the label needs no reference in the
  // manager.
  Label(panel, "ConnectionStatus").sceneObject().AddComponent<UserConnectionStatus>();
  Button(panel, "GuestButton", manager, &UserManager::LogInGuestPlayer);
  Button(panel, "RegisterButton", manager, &UserManager::ShowUserRegistration);
  Button(panel, "ResetPasswordButton", manager, &UserManager::OnResetPasswordButtonDown);
}

// A form field whose image the registration validator colours.
engine::RichTextInputField& CheckedField(engine::SceneObject& panel, std::string name, ContentType type,
                                         UserRegistrationValidator& validator) {
  // The field reports each change of its text to the validator, and all fields made this way share
  // the one handler.
  engine::RichTextInputField& field = Field(panel, std::move(name), type);
  field.sceneObject().AddComponent<engine::Image>();
  ui::OnChange(field.onValueChanged, validator, &UserRegistrationValidator::OnValueChanged);
  return field;
}

// The create button is usable only while the validator passes the form.
void BuildRegisterPanel(engine::SceneObject& panel, UserManager& manager) {
  // Added before the fields because each of them binds to it. Its own references are filled in
  // further down, which works because the caller passes a panel that is still inactive.
  auto& validator = panel.AddComponent<UserRegistrationValidator>();
  manager.registerUsername = CheckedField(panel, "Username", ContentType::Name, validator);
  manager.registerPassword = CheckedField(panel, "Password", ContentType::Password, validator);
  manager.confirmPassword = CheckedField(panel, "ConfirmPassword", ContentType::Password, validator);
  manager.registerEmail = CheckedField(panel, "Email", ContentType::EmailAddress, validator);
  manager.registerStatusText = Label(panel, "Status");
  // The validator and the manager point at the same four fields, so what is checked is what gets
  // submitted. A field added to the form has to be given to both.
  validator.usernameInput = manager.registerUsername;
  validator.passwordInput = manager.registerPassword;
  validator.confirmPasswordInput = manager.confirmPassword;
  validator.emailInput = manager.registerEmail;
  // Separate from the manager's status label, so that a message about the form and one about the
  // registration do not overwrite each other.
  validator.statusText = Label(panel, "ValidationStatus");
  validator.submitButton = Button(panel, "CreateAccountButton", manager, &UserManager::UserRegister);
  // An untouched form has raised no change yet, so the button has to start out unusable by itself.
  validator.submitButton->SetInteractable(false);
  Button(panel, "BackButton", manager, &UserManager::ShowUserLogin);
}

// The reset is laid out in two steps. At first only the username and the request button show; the
// new password, the code and the change button are built hidden, for use once a code has been
// requested.
void BuildResetPasswordPanel(engine::SceneObject& panel, UserManager& manager) {
  manager.ChangePasswordUsername = Field(panel, "Username", ContentType::Name);
  manager.NewPassword = Field(panel, "NewPassword", ContentType::Password);
  manager.Code = Field(panel, "Code", ContentType::Pin);
  manager.NewPassword->sceneObject().SetActive(false);
  manager.Code->sceneObject().SetActive(false);
  // The manager is given the objects of the request and change buttons, not the button components,
  // so each can be shown or hidden whole.
  manager.RequestCodeButton = Button(panel, "RequestCodeButton", manager, &UserManager::RequestCode).sceneObject();
  engine::SceneObject& change =
      Button(panel, "ChangePasswordButton", manager, &UserManager::ChangePassword).sceneObject();
  change.SetActive(false);
  manager.ChangePasswordButton = change;
}

// The fields mirror the registration form with a screen name added, but no validator watches them
// here.
void BuildAccountPanel(engine::SceneObject& panel, UserManager& manager) {
  manager.AccountUsername = Field(panel, "Username", ContentType::Name);
  manager.AccountScreenname = Field(panel, "ScreenName", ContentType::Name);
  manager.AccountPassword = Field(panel, "Password", ContentType::Password);
  manager.AccountPasswordConfirm = Field(panel, "ConfirmPassword", ContentType::Password);
  manager.AccountEmail = Field(panel, "Email", ContentType::EmailAddress);
  manager.AccountPasswordInfo = Label(panel, "PasswordInfo");
  manager.updateUserButton = Button(panel, "UpdateUserButton", manager, &UserManager::UpdatePlayerAccountInfo);
  // Both ask before logging out, each as a routine of its own button.
  engine::SceneObject& newAccount = Child(panel, "NewAccountButton");
  manager.newAccountButton = newAccount.AddComponent<engine::Button>();
  newAccount.AddComponent<CreateNewAccountFromGuest>();
  engine::SceneObject& logoutObject = Child(panel, "LogoutButton");
  // Added before the button, whose click is bound to this component.
  auto& logout = logoutObject.AddComponent<LogoutButton>();
  logoutObject.AddComponent<engine::Button>().onClick.Bind(logout, &LogoutButton::OnButtonClick);
}

}  // namespace

// Each panel is stored in the manager first and then filled through that stored reference. All
// panels but the login panel are created inactive, so exactly one shows at the start; a new panel
// should be created inactive too.
void BuildLoginCanvas(engine::SceneObject& managers, UserManager& manager) {
  engine::SceneObject& canvas = Child(managers, "LoginCanvas");
  canvas.AddComponent<engine::Canvas>();
  manager.findingServerPanel = Child(canvas, "FindingServerPanel", false);
  Label(*manager.findingServerPanel, "Message", "Finding server...");
  manager.preLoginPanel = Child(canvas, "PreLoginPanel", false);
  manager.loginPanel = Child(canvas, "LoginPanel");
  BuildLoginPanel(*manager.loginPanel, manager);
  manager.registerPanel = Child(canvas, "RegisterPanel", false);
  BuildRegisterPanel(*manager.registerPanel, manager);
  manager.ResetPasswordPanel = Child(canvas, "ResetPasswordPanel", false);
  BuildResetPasswordPanel(*manager.ResetPasswordPanel, manager);
  manager.accountPanel = Child(canvas, "AccountPanel", false);
  BuildAccountPanel(*manager.accountPanel, manager);
  // A child of the canvas and not of a panel, so it stays in place whichever panel is showing.
  manager.privacyPolicyButton = Child(canvas, "PrivacyPolicyButton");
}

}  // namespace content
