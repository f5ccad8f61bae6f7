// The account panel as the main menu opens it, its logout questions, the login screen's live
// controls and the auto-login, over loopback HTTP.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "backend/drennic_manager.h"
#include "engine/core/object.h"
#include "engine/storage/preferences.h"
#include "game/accounts/login_button.h"
#include "game/accounts/my_account_button.h"
#include "game/accounts/stored_login.h"
#include "game/accounts/user_connection_status.h"
#include "game/dialogs/message_dialog.h"
#include "tests/content/login_road_fixture.h"
#include "tools/peers/server/backend/backend_digest.h"
#include "tools/peers/server/backend/users_script.h"
#include "tools/peers/server/server_script.h"

namespace content_test {
namespace {

using Drennic::DrennicManager;
using namespace std::chrono_literals;

// Reaches the panels through the UserManager, which can still be found after the main menu has
// replaced the login scene. The tests therefore keep one reference and use its fields in the menu.
class AccountPanelTest : public LoginRoadTest {
 protected:
  // Signed in through the login panel and at the main menu.
  engine::Ref<UserManager> AtTheMenu(const std::string& userName, const std::string& password) {
    LoginScreen();
    // The guest signs in with a button of its own, so the password argument is ignored for that
    // name.
    if (userName == "Guest") {
      Press(Login()->loginPanel, "GuestButton");
    } else {
      LogIn(userName, password);
    }
    // An EXPECT, because the ASSERT macros return without a value and cannot be used in a function
    // that returns one.
    EXPECT_TRUE(Reaches(content::kMainMenuScene));
    runtime.Step();
    return Login();
  }

  // Returns an empty reference when no button bears the name, so check the result before using it
  // where the button may be absent.
  static engine::Ref<MyAccountButton> MenuButton(std::string_view name) {
    for (const engine::Ref<MyAccountButton>& button : engine::FindObjectsOfType<MyAccountButton>()) {
      if (button->name() == name) return button;
    }
    return {};
  }

  static bool Usable(const engine::Ref<engine::RichTextInputField>& field) { return field->interactable(); }
};

TEST_F(AccountPanelTest, TheAccountButtonShowsAUsersPanelFilledFromTheAccount) {
  // The account is put straight into the backend so that it has an e-mail address and a screen
  // name to show. The backend keeps a digest of the password, while the login below types the
  // plain text.
  peers.backend().accounts().Create("Hank", peers::PasswordDigest("hanks-pass"), "hank@example.com",
                                    {{"screenName", "Hammer"}});
  const engine::Ref<UserManager> login = AtTheMenu("Hank", "hanks-pass");
  // The panel must be closed beforehand, or its being open later would say nothing about the
  // click.
  ASSERT_FALSE(login->accountPanel->activeSelf());

  const engine::Ref<MyAccountButton> account = MenuButton("AccountButton");
  ASSERT_TRUE(account);
  account->button->onClick.Invoke();

  EXPECT_TRUE(login->accountPanel->activeSelf());
  EXPECT_EQ(login->AccountUsername->text(), "Hank");
  EXPECT_EQ(login->AccountScreenname->text(), "Hammer");
  EXPECT_EQ(login->AccountEmail->text(), "hank@example.com");
  EXPECT_EQ(login->AccountPasswordInfo->text, "Enter a new password to change it, or leave both fields empty");
  for (const auto& field : {login->AccountUsername, login->AccountScreenname, login->AccountPassword,
                            login->AccountPasswordConfirm, login->AccountEmail}) {
    EXPECT_TRUE(Usable(field)) << field->name();
  }
  EXPECT_TRUE(login->updateUserButton->interactable());
  // The manager's handler was there for that one click only.
  EXPECT_EQ(account->EventOnAccountButtonClick.runtimeListenerCount(), 1u);

  MenuButton("AccountBackButton")->button->onClick.Invoke();
  EXPECT_FALSE(login->accountPanel->activeSelf());
}

TEST_F(AccountPanelTest, TheGuestsPanelShowsItsValuesWithEveryFieldLocked) {
  const engine::Ref<UserManager> login = AtTheMenu("Guest", "");
  login->ShowMyAccount();

  // Without a screen name the user name stands in.
  EXPECT_EQ(login->AccountUsername->text(), "Guest");
  EXPECT_EQ(login->AccountScreenname->text(), "Guest");
  for (const auto& field : {login->AccountUsername, login->AccountScreenname, login->AccountPassword,
                            login->AccountPasswordConfirm, login->AccountEmail}) {
    EXPECT_FALSE(Usable(field)) << field->name();
  }
  // The guest cannot save changes, yet the button for creating a real account stays visible as the
  // way out.
  EXPECT_FALSE(login->updateUserButton->interactable());
  EXPECT_TRUE(login->newAccountButton->sceneObject().activeSelf());
}

TEST_F(AccountPanelTest, ARegisteredButtonsClickShowsThePanelUntilItIsUnregistered) {
  const engine::Ref<UserManager> login = AtTheMenu("Guest", "");
  const engine::Ref<MyAccountButton> account = MenuButton("AccountButton");
  // Its own raise of the account screen goes too, so only the manager's handler is left.
  account->EventOnAccountButtonClick.RemoveAllListeners();

  // With the listeners cleared, this registration is the only one, so whatever the next Invoke
  // opens was opened by the manager.
  login->RegisterForMyAccountScreenEvent(*account);
  account->EventOnAccountButtonClick.Invoke();
  EXPECT_TRUE(login->accountPanel->activeSelf());

  // Closed by hand so that a handler surviving the unregistration would show itself by opening the
  // panel again.
  login->accountPanel->SetActive(false);
  login->UnregisterForMyAccountScreenEvent(*account);
  account->EventOnAccountButtonClick.Invoke();
  EXPECT_FALSE(login->accountPanel->activeSelf());
  EXPECT_EQ(account->EventOnAccountButtonClick.runtimeListenerCount(), 0u);
}

TEST_F(AccountPanelTest, TheCreateFromGuestQuestionEndsWhenItsButtonGoesAway) {
  const engine::Ref<UserManager> login = AtTheMenu("Guest", "");
  login->ShowMyAccount();
  Press(login->accountPanel, "NewAccountButton");
  const engine::Ref<MessageDialog> question = engine::FindObjectOfType<MessageDialog>();
  ASSERT_TRUE(question);
  EXPECT_EQ(question->MessageBody(), "Do you really want to log out?\n");

  // Removes the button that asked while its question is still open. The frame after it lets the
  // destruction take effect before the answer is given.
  engine::Destroy(login->newAccountButton->sceneObject());
  runtime.Step();
  Press(question->sceneObject(), "YesButton");
  // A logout would need some frames to show, so the test gives it 60 before checking that nothing
  // happened.
  runtime.StepFrames(60);

  EXPECT_TRUE(Login());
  EXPECT_TRUE(DrennicManager::isAuthenticated());
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), content::kMainMenuScene);
  // A confirmed logout stores "false" under this key, so its absence shows that none was even
  // begun.
  EXPECT_FALSE(engine::Preferences::HasKey("UseAutoLogin"));
}

TEST_F(AccountPanelTest, TheLogoutButtonAsksThenReturnsToTheLogin) {
  const engine::Ref<UserManager> login = AtTheMenu("Guest", "");
  login->ShowMyAccount();
  Press(login->accountPanel, "LogoutButton");
  const engine::Ref<MessageDialog> question = engine::FindObjectOfType<MessageDialog>();
  ASSERT_TRUE(question);
  Press(question->sceneObject(), "YesButton");

  ASSERT_TRUE(Reaches(content::kLoginScene));
  EXPECT_FALSE(DrennicManager::isAuthenticated());
  // The choice is kept as text, and logging out turns auto-login off so that the login scene does
  // not sign the user straight back in.
  EXPECT_EQ(engine::Preferences::GetString("UseAutoLogin"), "false");
}

TEST_F(AccountPanelTest, TheLoginButtonWaitsForBothFieldsAndARefusalShowsTheBackendsWords) {
  const engine::Ref<UserManager> login = LoginScreen();
  const engine::Ref<LoginButton> button = login->loginPanel->GetComponentInChildren<LoginButton>();
  ASSERT_TRUE(button);
  // Text made only of spaces or tabs counts as empty: a password of " \t" or a user name of two
  // spaces leaves the button locked.
  const struct {
    const char* userName;
    const char* password;
    bool usable;
  } cases[] = {{"", "", false}, {"Nobody", " \t", false}, {"  ", "pass", false}, {"Nobody", "pass", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.userName) + "/" + c.password);
    Type(login->LoginUsername, c.userName);
    Type(login->LoginPassword, c.password);
    // The button follows the fields from frame to frame, so its state is only up to date after a
    // step.
    runtime.Step();
    EXPECT_EQ(button->me->interactable(), c.usable);
  }

  // The last row has left "Nobody" and "pass" in the fields, so the button is usable and the click
  // sends a login for an account that does not exist.
  button->me->onClick.Invoke();
  const engine::Ref<UserConnectionStatus> status = login->loginPanel->GetComponentInChildren<UserConnectionStatus>();
  // The answer arrives over HTTP some frames later; the status text is empty until then.
  ASSERT_TRUE(StepUntil([&] { return !status->statusText->text.empty(); }));
  EXPECT_EQ(status->statusText->text, "Wrong user name or password");
}

TEST_F(AccountPanelTest, AutoLoginWaitsForTheBackendThenLogsInWithThePrefilledFields) {
  CreateAccount("Erin", "erins-pass");
  // The remembered login fills the fields of the login panel, and AutoLogin later signs in with
  // them.
  StoredLogin::Remember("Erin", "erins-pass");
  // Delays the server script's answer so that the backend is still uninitialised when the login
  // scene appears. It has to be set before the splash scene loads.
  peers.server().SetFault(std::string(peers::ServerScript::kPath), peers::PeerFault::Slow(2s));
  content::RegisterBuildList(deployment);
  engine::SceneManager::LoadScene(content::kSplashScene);
  ASSERT_TRUE(Reaches(content::kLoginScene));
  runtime.Step();
  const engine::Ref<UserManager> login = Login();
  // If the backend were ready already, the routine would have nothing to wait for and the test
  // would prove nothing.
  ASSERT_FALSE(DrennicManager::isInitialized());
  // Shown on purpose, so that the check after StartRoutine can see the routine hide it before its
  // first wait.
  login->preLoginPanel->SetActive(true);

  login->StartRoutine(login->AutoLogin());
  EXPECT_FALSE(login->preLoginPanel->activeSelf());
  runtime.StepFrames(3);
  EXPECT_FALSE(DrennicManager::isInitialized());
  // No users request may go out while the backend is uninitialised; the routine is still waiting
  // after three frames.
  EXPECT_TRUE(peers.server().Requests(std::string(peers::UsersScript::kPath)).empty());
  peers.server().ClearFaults();

  ASSERT_TRUE(Reaches(content::kMainMenuScene));
  EXPECT_EQ(DrennicManager::localUser()->userName, "Erin");
}

}  // namespace
}  // namespace content_test
