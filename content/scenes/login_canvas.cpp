#include "content/scenes/login_canvas.h"

#include "content/scenes/ui_kit.h"
#include "engine/ui/canvas.h"
#include "game/managers/user_manager.h"

namespace content {
namespace {

using ContentType = engine::InputFieldControl::ContentType;
using ui::Button;
using ui::Child;
using ui::Field;
using ui::Label;

void BuildLoginPanel(engine::SceneObject& panel, UserManager& manager) {
  manager.LoginUsername = Field(panel, "Username", ContentType::Name);
  manager.LoginPassword = Field(panel, "Password", ContentType::Password);
  manager.LoginStatusText = Label(panel, "Status");
  Button(panel, "LoginButton", manager, &UserManager::LoginWithFields);
  Button(panel, "GuestButton", manager, &UserManager::LogInGuestPlayer);
  Button(panel, "RegisterButton", manager, &UserManager::ShowUserRegistration);
  Button(panel, "ResetPasswordButton", manager, &UserManager::OnResetPasswordButtonDown);
}

void BuildRegisterPanel(engine::SceneObject& panel, UserManager& manager) {
  manager.registerUsername = Field(panel, "Username", ContentType::Name);
  manager.registerPassword = Field(panel, "Password", ContentType::Password);
  manager.confirmPassword = Field(panel, "ConfirmPassword", ContentType::Password);
  manager.registerEmail = Field(panel, "Email", ContentType::EmailAddress);
  manager.registerStatusText = Label(panel, "Status");
  Button(panel, "CreateAccountButton", manager, &UserManager::UserRegister);
  Button(panel, "BackButton", manager, &UserManager::ShowUserLogin);
}

void BuildResetPasswordPanel(engine::SceneObject& panel, UserManager& manager) {
  manager.ChangePasswordUsername = Field(panel, "Username", ContentType::Name);
  manager.NewPassword = Field(panel, "NewPassword", ContentType::Password);
  manager.Code = Field(panel, "Code", ContentType::Pin);
  manager.NewPassword->sceneObject().SetActive(false);
  manager.Code->sceneObject().SetActive(false);
  manager.RequestCodeButton = Button(panel, "RequestCodeButton", manager, &UserManager::RequestCode).sceneObject();
  engine::SceneObject& change =
      Button(panel, "ChangePasswordButton", manager, &UserManager::ChangePassword).sceneObject();
  change.SetActive(false);
  manager.ChangePasswordButton = change;
}

void BuildAccountPanel(engine::SceneObject& panel, UserManager& manager) {
  manager.AccountUsername = Field(panel, "Username", ContentType::Name);
  manager.AccountScreenname = Field(panel, "ScreenName", ContentType::Name);
  manager.AccountPassword = Field(panel, "Password", ContentType::Password);
  manager.AccountPasswordConfirm = Field(panel, "ConfirmPassword", ContentType::Password);
  manager.AccountEmail = Field(panel, "Email", ContentType::EmailAddress);
  manager.AccountPasswordInfo = Label(panel, "PasswordInfo");
  manager.updateUserButton = Button(panel, "UpdateUserButton", manager, &UserManager::UpdatePlayerAccountInfo);
  manager.newAccountButton = Button(panel, "NewAccountButton", manager, &UserManager::ShowUserRegistration);
  Button(panel, "LogoutButton", manager, &UserManager::ConfirmLogout);
}

}  // namespace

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
  manager.privacyPolicyButton = Child(canvas, "PrivacyPolicyButton");
}

}  // namespace content
