// The login scene's registration, password reset and account panels over loopback HTTP.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "backend/drennic_manager.h"
#include "engine/net/http_client.h"
#include "game/dialogs/message_dialog.h"
#include "tests/content/login_road_fixture.h"
#include "tools/peers/server/backend/backend_digest.h"
#include "tools/peers/server/backend/users_script.h"

namespace content_test {
namespace {

using Dialog = std::pair<std::string, std::string>;

// Looks at an outcome from three sides: the dialogs on screen, the requests the server recorded
// and the accounts in the backend. Together they tell a refusal made by the client, which sends
// nothing, from one made by the backend.
class AccountScreensTest : public LoginRoadTest {
 protected:
  // Title and message of every dialog that is up, oldest first (a dialog ends its message with a
  // line break).
  static std::vector<Dialog> Dialogs() {
    std::vector<Dialog> dialogs;
    for (const engine::Ref<MessageDialog>& dialog : engine::FindObjectsOfType<MessageDialog>()) {
      dialogs.emplace_back(dialog->MessageTitle(), dialog->MessageBody());
    }
    return dialogs;
  }

  // Steps until `count` dialogs are up.
  bool AwaitDialogs(std::size_t count) {
    // Dialogs that were never closed still count, so a test awaiting its second dialog passes 2,
    // not 1.
    return StepUntil([count] { return Dialogs().size() >= count; });
  }

  // How many requests of the users script asked for `action`.
  std::size_t UsersRequests(std::string_view action) {
    std::size_t count = 0;
    for (const peers::RecordedRequest& request : peers.server().Requests(std::string(peers::UsersScript::kPath))) {
      // The comparison adds 1 for a match and 0 otherwise.
      count += Field(request, "action") == action;
    }
    return count;
  }

  // Asks the backend itself, which stores digests, so the plain password is digested first. This
  // shows the real state of the account whatever the screen says.
  bool HasPassword(const std::string& userName, const std::string& password) {
    return peers.backend().accounts().FindByCredentials(userName, peers::PasswordDigest(password)).has_value();
  }
};

TEST_F(AccountScreensTest, RegistrationChecksItsFieldsInOrderAndSendsNothingUntilTheyHold) {
  const engine::Ref<UserManager> login = LoginScreen();
  Press(login->loginPanel, "RegisterButton");
  // The first row lacks everything and still gets only the user name hint, so that check comes
  // first. The second has an empty password against "pw" and is told to enter one, so missing
  // passwords are reported before differing ones. The last differs only in case, "pw" against
  // "Pw", which counts as different.
  const struct {
    const char* userName;
    const char* password;
    const char* confirmation;
    const char* email;
    const char* hint;
  } cases[] = {
      {"", "", "", "", "Please enter a user name"},
      {"Ann", "", "pw", "ann@example.com", "Please enter and confirm a password"},
      {"Ann", "pw", "", "ann@example.com", "Please enter and confirm a password"},
      {"Ann", "pw", "pw", "", "Please enter a valid e-mail address"},
      {"Ann", "pw", "Pw", "ann@example.com", "The passwords do not match"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hint);
    Type(login->registerUsername, c.userName);
    Type(login->registerPassword, c.password);
    Type(login->confirmPassword, c.confirmation);
    Type(login->registerEmail, c.email);
    Press(login->registerPanel, "CreateAccountButton");
    // Gives a request that should not be sent the time to go out, so that the count after the loop
    // means something.
    runtime.StepFrames(5);
    EXPECT_EQ(login->registerStatusText->text, c.hint);
  }
  // Counted once after all rows, so a single row that slipped through would show here.
  EXPECT_EQ(UsersRequests("update"), 0u);
  EXPECT_TRUE(login->registerPanel->activeSelf());
}

TEST_F(AccountScreensTest, ARefusedRegistrationShowsTheBackendsReason) {
  CreateAccount("Taken", "first-owner");
  const engine::Ref<UserManager> login = LoginScreen();
  std::vector<std::string> refusals;
  // The listener fills a local vector by reference, so the event must not be raised after the test
  // body ends.
  login->eventUserRegisterFail.Add(*login, [&](const std::string& error) { refusals.push_back(error); });

  Register("Taken", "second-owner");
  ASSERT_TRUE(StepUntil([&] { return !refusals.empty(); }));

  // Comparing the whole vector also shows that the failure was raised only once.
  EXPECT_EQ(refusals, std::vector<std::string>{"Username already taken"});
  EXPECT_EQ(login->registerStatusText->text, "Registration failed\n\rUsername already taken");
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            std::vector<std::string>{"Registration failed: Username already taken"});
  EXPECT_FALSE(login->isNewUser);
  EXPECT_TRUE(login->registerPanel->activeSelf());
  // The first owner's password still works, so the refused registration did not overwrite the
  // account.
  EXPECT_TRUE(HasPassword("Taken", "first-owner"));
}

TEST_F(AccountScreensTest, AResetCodeChangesThePasswordAndTheLoginPanelTakesIt) {
  CreateAccount("Gina", "old-pass");
  const engine::Ref<UserManager> login = LoginScreen();
  Press(login->loginPanel, "ResetPasswordButton");
  ASSERT_TRUE(login->ResetPasswordPanel->activeSelf());

  // Without a name nothing is asked; an unknown name is refused in a dialog.
  Type(login->ChangePasswordUsername, "");
  Press(login->ResetPasswordPanel, "RequestCodeButton");
  Type(login->ChangePasswordUsername, "Nobody");
  Press(login->ResetPasswordPanel, "RequestCodeButton");
  ASSERT_TRUE(AwaitDialogs(1));
  EXPECT_EQ(Dialogs().back(), (Dialog{"Attention", "No such user\n"}));
  // The button was pressed twice, but the press with an empty name sent nothing; the one request
  // is that for "Nobody".
  EXPECT_EQ(UsersRequests("reset_pwd"), 1u);

  Type(login->ChangePasswordUsername, "Gina");
  Press(login->ResetPasswordPanel, "RequestCodeButton");
  // The code field appears only once the backend has accepted the request. From here the panel is
  // at its second step, with the name and the request button swapped for the code, the new
  // password and the change button.
  ASSERT_TRUE(StepUntil([&] { return login->Code->sceneObject().activeSelf(); }));
  EXPECT_TRUE(login->NewPassword->sceneObject().activeSelf());
  EXPECT_TRUE(login->NewPassword->interactable());
  EXPECT_FALSE(login->ChangePasswordUsername->sceneObject().activeSelf());
  EXPECT_FALSE(login->RequestCodeButton->activeSelf());
  EXPECT_TRUE(login->ChangePasswordButton->activeSelf());

  Type(login->NewPassword, "new-pass");
  Type(login->Code, "not-the-code");
  Press(login->ResetPasswordPanel, "ChangePasswordButton");
  // The dialog about the unknown user is still open, so the refused code brings the number to two
  // and is the last in the list.
  ASSERT_TRUE(AwaitDialogs(2));
  EXPECT_EQ(Dialogs().back(), (Dialog{"Attention", "Invalid reset code\n"}));
  // A wrong code keeps the panel at its second step, so the user can try again without asking for
  // another code.
  EXPECT_TRUE(login->ResetPasswordPanel->activeSelf());

  const std::int64_t id = peers.backend().accounts().FindByName("Gina")->id;
  // Reads the code from the backend's own table, where the accepted request stored it. Only the
  // code is typed again; the new password stays in its field from the failed attempt.
  Type(login->Code,
       peers.server().database().Query("SELECT reset_code FROM backend_accounts WHERE id = ?", {id})[0][0]);
  Press(login->ResetPasswordPanel, "ChangePasswordButton");
  ASSERT_TRUE(StepUntil([&] { return !login->ResetPasswordPanel->activeSelf(); }));

  EXPECT_TRUE(login->loginPanel->activeSelf());
  EXPECT_EQ(login->LoginStatusText->text, "Your password has been changed. You can log in now.");
  // The new password is carried over to the login panel, which is why only the user name is typed
  // before the login below.
  EXPECT_EQ(login->LoginPassword->text(), "new-pass");
  // The panel is back at its first step for the next time.
  EXPECT_FALSE(login->NewPassword->sceneObject().activeSelf());
  EXPECT_FALSE(login->Code->sceneObject().activeSelf());
  EXPECT_TRUE(login->ChangePasswordUsername->sceneObject().activeSelf());
  EXPECT_TRUE(login->RequestCodeButton->activeSelf());
  EXPECT_FALSE(login->ChangePasswordButton->activeSelf());
  EXPECT_TRUE(HasPassword("Gina", "new-pass"));

  Type(login->LoginUsername, "Gina");
  Press(login->loginPanel, "LoginButton");
  EXPECT_TRUE(Reaches(content::kMainMenuScene));
}

class AccountUpdateTest : public AccountScreensTest {
 protected:
  // Signed in as `userName` (password "hanks-pass"), in the main menu.
  engine::Ref<UserManager> SignedIn(const std::string& userName) {
    CreateAccount(userName, "hanks-pass");
    LoginScreen();
    LogIn(userName, "hanks-pass");
    EXPECT_TRUE(Reaches(content::kMainMenuScene));
    // The main menu's social panel saves its account values as it starts.
    runtime.StepFrames(2);
    // Waits until the menu's own requests are done. Otherwise they could add to the request counts
    // or reach the account in the middle of the update under test.
    EXPECT_TRUE(StepUntil([] { return engine::HttpClient::Current().pendingCount() == 0; }));
    return Login();
  }

  // Screen name and e-mail are the same in every test; only the user name and the two passwords
  // decide the outcome. Leaving both passwords empty asks for no password change.
  void Fill(const engine::Ref<UserManager>& login, const std::string& userName, const std::string& password,
            const std::string& confirmation) {
    Type(login->AccountUsername, userName);
    Type(login->AccountScreenname, "Hammer");
    Type(login->AccountEmail, "hank@example.com");
    Type(login->AccountPassword, password);
    Type(login->AccountPasswordConfirm, confirmation);
  }
};

TEST_F(AccountUpdateTest, PasswordsThatDifferSendNothing) {
  const engine::Ref<UserManager> login = SignedIn("Hank");
  Fill(login, "Hank", "one", "two");
  // Signing in has already used the users script, so the test compares with this count and not
  // with zero.
  const std::size_t sent = peers.server().Requests(std::string(peers::UsersScript::kPath)).size();

  Press(login->accountPanel, "UpdateUserButton");
  runtime.StepFrames(10);

  EXPECT_EQ(Dialogs(), (std::vector<Dialog>{{"Notice!", "The passwords do not match, please try again.\n"}}));
  EXPECT_EQ(peers.server().Requests(std::string(peers::UsersScript::kPath)).size(), sent);
}

TEST_F(AccountUpdateTest, AnUpdateChangesThePasswordAndTheRecordAtOnce) {
  const engine::Ref<UserManager> login = SignedIn("Hank");
  // Compared and sent trimmed.
  Fill(login, "Hank", " new-pass ", "new-pass");

  Press(login->accountPanel, "UpdateUserButton");
  ASSERT_TRUE(AwaitDialogs(1));
  // The dialog and the changed password are awaited separately, so the test does not depend on
  // which comes first.
  ASSERT_TRUE(StepUntil([&] { return HasPassword("Hank", "new-pass"); }));

  EXPECT_EQ(Dialogs(), (std::vector<Dialog>{{"SUCCESS!", "Account 'Hank' has been updated.\n"}}));
  const peers::BackendAccount account = *peers.backend().accounts().FindByName("Hank");
  EXPECT_EQ(account.email, "hank@example.com");
  // The screen name is not a column of its own but an entry in the account's custom data.
  EXPECT_EQ(account.customData["screenName"], "Hammer");
}

TEST_F(AccountUpdateTest, ARefusedUpdateShowsTheBackendsReason) {
  CreateAccount("Ivy", "ivys-pass");
  const engine::Ref<UserManager> login = SignedIn("Hank");
  // Hank asks for a user name that belongs to Ivy and leaves the passwords empty, so the name is
  // the only reason for a refusal.
  Fill(login, "Ivy", "", "");

  Press(login->accountPanel, "UpdateUserButton");
  ASSERT_TRUE(AwaitDialogs(1));

  EXPECT_EQ(Dialogs(),
            (std::vector<Dialog>{
                {"ERROR!", "There was an issue with updating your account.\n\nDETAILS: Username already taken\n"}}));
  // Both old passwords still open their accounts, so the refused update changed neither user's
  // login.
  EXPECT_TRUE(HasPassword("Hank", "hanks-pass"));
  EXPECT_TRUE(HasPassword("Ivy", "ivys-pass"));
}

}  // namespace
}  // namespace content_test
