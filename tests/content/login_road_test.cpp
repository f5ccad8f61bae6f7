// The road from the first scene to the main menu and back, over loopback HTTP.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "backend/drennic_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/credentials.h"
#include "engine/storage/preferences.h"
#include "game/dialogs/message_dialog.h"
#include "game/player_info.h"
#include "tests/content/login_road_fixture.h"

namespace content_test {
namespace {

using Drennic::DrennicManager;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::StartsWith;

// Reads each regular file below the folder whole and in binary mode, and looks for the exact bytes
// of the secret. An empty secret would match the first file read.
bool AnyFileHolds(const std::filesystem::path& folder, const std::string& secret) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.find(secret) != std::string::npos) return true;
  }
  return false;
}

TEST_F(LoginRoadTest, TheGuestReachesTheMenuAndNothingIsKeptOnTheDevice) {
  const engine::Ref<UserManager> login = LoginScreen();
  ASSERT_TRUE(login);
  Press(login->loginPanel, "GuestButton");
  ASSERT_TRUE(Reaches(content::kMainMenuScene));
  EXPECT_TRUE(Login()->PlayerIsGuest());
  EXPECT_EQ(Player()->credits(), 10000);
  // The guest's name, its credential entry and the bytes of the shared password are checked
  // separately, since each could be left behind without the others.
  EXPECT_FALSE(engine::Preferences::HasKey("PlayerName"));
  EXPECT_FALSE(engine::Credentials::Read("login/Guest"));
  EXPECT_FALSE(AnyFileHolds(device.path(), std::string(kGuestPassword)));
}

TEST_F(LoginRoadTest, ARegisteredPlayerLogsInAndOnlyTheCredentialStoreHoldsThePassword) {
  const engine::Ref<UserManager> login = LoginScreen();
  Register("Alice", "wonder-land");
  // The flag marks the end of the registration, which runs over HTTP after Register has returned.
  // The panels and the filled-in name are checked only then.
  ASSERT_TRUE(StepUntil([&] { return login->isNewUser; }));
  EXPECT_EQ(login->LoginUsername->text(), "Alice");
  EXPECT_TRUE(login->loginPanel->activeSelf());
  EXPECT_FALSE(login->registerPanel->activeSelf());

  // Nothing is typed before this press: the login works only if the registration left both the
  // name and the password in the login fields.
  Press(login->loginPanel, "LoginButton");
  ASSERT_TRUE(Reaches(content::kMainMenuScene));
  EXPECT_EQ(Player()->credits(), 10000);
  // The new account's first save gives its record the starting balance.
  ASSERT_TRUE(StepUntil([&] { return peers.backend().accounts().FindByName("Alice")->customData.contains("Coins"); }));
  EXPECT_EQ(peers.backend().accounts().FindByName("Alice")->customData["Coins"], 10000);
  EXPECT_FALSE(Login()->isNewUser);

  EXPECT_EQ(engine::Preferences::GetString("PlayerName"), "Alice");
  // The password can be read back through the credential store, yet its plain bytes stand in no
  // file of the device folder.
  EXPECT_EQ(engine::Credentials::Read("login/Alice"), "wonder-land");
  EXPECT_FALSE(AnyFileHolds(device.path(), "wonder-land"));
}

TEST_F(LoginRoadTest, AWrongPasswordIsRejectedAtOnceAndTheRightOneLogsIn) {
  CreateAccount("Bob", "right-one");
  const engine::Ref<UserManager> login = LoginScreen();
  std::string failure;
  // The listener copies the error text into a local string, which serves both as the signal that
  // the login failed and as the expected end of the status text.
  login->eventUserLoginFail.Add(*login, [&](const std::string& error) { failure = error; });

  LogIn("Bob", "wrong-one");
  ASSERT_TRUE(StepUntil([&] { return !failure.empty(); }));
  runtime.Step();
  EXPECT_EQ(login->LoginStatusText->text, "Login failed\n\r" + failure);
  // The wait stopped: its count-down no longer overwrites the status.
  runtime.StepFrames(30);
  EXPECT_EQ(login->LoginStatusText->text, "Login failed\n\r" + failure);
  // A refused login leaves no trace: no session, no user name on the manager and no remembered
  // player name.
  EXPECT_FALSE(DrennicManager::isAuthenticated());
  EXPECT_EQ(login->userName(), "");
  EXPECT_FALSE(engine::Preferences::HasKey("PlayerName"));

  // The second attempt uses the same login screen, so the refusal must have left it ready for
  // another login.
  LogIn("Bob", "right-one");
  ASSERT_TRUE(Reaches(content::kMainMenuScene));
  EXPECT_EQ(DrennicManager::localUser()->userName, "Bob");
  EXPECT_EQ(engine::Credentials::Read("login/Bob"), "right-one");
}

// Only a backend that answered can have refused a login. When the transport fails, the status
// says the server cannot be reached and the cause goes to the log.
TEST_F(LoginRoadTest, ALoginWhoseTransportFailsSaysTheServerCannotBeReached) {
  CreateAccount("Bob", "right-one");
  // Set before LoginScreen registers the build list. With this limit the hanging case fails after
  // about a second instead of waiting for the hour its fault lasts.
  deployment.backend.requestTimeoutSeconds = 1.0;
  const engine::Ref<UserManager> login = LoginScreen();
  // The last column says whether the backend answered at all. A status of 500 is still an answer,
  // so that case expects the refusal text and no warning, while the other two expect the
  // unreachable text and one warning.
  const struct {
    const char* name;
    peers::PeerFault fault;
    bool reached;
  } cases[] = {
      {"dropped", peers::PeerFault::Truncated(0), false},
      {"hanging", peers::PeerFault::Slow(std::chrono::hours(1)), false},
      {"an error status", peers::PeerFault::Status(500), true},
  };
  std::string failure;
  login->eventUserLoginFail.Add(*login, [&](const std::string& error) { failure = error; });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the path that serves logins is disturbed, and each round puts its own fault there.
    peers.server().SetFault(std::string(peers::kBackendBase) + "users.php", c.fault);
    // Without this the wait below would end at once on the previous round's error. The log is
    // cleared for the same reason: the warnings are compared as a complete list.
    failure.clear();
    log.Clear();

    LogIn("Bob", "right-one");
    ASSERT_TRUE(StepUntil([&] { return !failure.empty(); }));
    runtime.Step();
    if (c.reached) {
      EXPECT_EQ(login->LoginStatusText->text, "Login failed\n\r" + failure);
      EXPECT_THAT(log.Texts(engine::LogLevel::Warning), ::testing::IsEmpty());
    } else {
      EXPECT_EQ(login->LoginStatusText->text, "The server cannot be reached. Please try again later.");
      EXPECT_THAT(log.Texts(engine::LogLevel::Warning),
                  ElementsAre("The login could not reach the server: " + failure));
    }
  }
  // The fault of the last round would otherwise still answer the login with 500. The same screen
  // must then log in normally.
  peers.server().ClearFaults();
  LogIn("Bob", "right-one");
  ASSERT_TRUE(Reaches(content::kMainMenuScene));
}

// Registers one account and logs in with another. The new-user mark set by Dave's registration
// must not give Carol's record a starting balance.
TEST_F(LoginRoadTest, TheNewUserStartOnlyAppliesToTheRegisteredAccount) {
  CreateAccount("Carol", "carols-pass");
  const engine::Ref<UserManager> login = LoginScreen();
  Register("Dave", "daves-pass");
  ASSERT_TRUE(StepUntil([&] { return login->isNewUser; }));

  LogIn("Carol", "carols-pass");
  ASSERT_TRUE(Reaches(content::kMainMenuScene));
  // The mark is gone after the login even though the account that set it never logged in.
  EXPECT_FALSE(Login()->isNewUser);
  runtime.StepFrames(10);
  // The loop below checks nothing on an empty list, so this makes sure that requests were
  // recorded.
  EXPECT_TRUE(peers.server().Requests("/backend/users.php").size() > 0);
  // The main menu's social panel saves its own account values; the profile is not saved.
  for (const peers::RecordedRequest& request : peers.server().Requests("/backend/users.php")) {
    if (Field(request, "action") == "update") {
      EXPECT_EQ(Field(request, "CustomData").find("Coins"), std::string::npos);
    }
  }
  // Carol's record was created empty, so a starting balance saved by mistake would show up here.
  EXPECT_FALSE(peers.backend().accounts().FindByName("Carol")->customData.contains("Coins"));
}

TEST_F(LoginRoadTest, AnUnreachableBackendShowsTheFindingServerPanel) {
  {
    test_support::TempFolder stoppedData;
    // Port 0 lets the system choose a free port. These peers exist only inside this block; the
    // address taken from them outlives them, and connecting to it fails because nobody listens
    // there any more.
    peers::LoopbackPeers stopped({.port = 0, .dataFolder = stoppedData.path(), .seed = 1});
    stopped.Start();
    deployment.backend.urlRootProduction = stopped.Url(peers::kBackendBase);
    deployment.backend.urlRootStage = deployment.backend.urlRootProduction;
  }
  // LoginScreen is not used here because it expects the backend to become initialized, which
  // cannot happen in this test.
  content::RegisterBuildList(deployment);
  engine::SceneManager::LoadScene(content::kSplashScene);
  ASSERT_TRUE(Reaches(content::kLoginScene));
  ASSERT_TRUE(StepUntil([] { return Login() && Login()->findingServerPanel->activeSelf(); }));
  // The finding-server panel appears together with the login panel and does not replace it.
  EXPECT_TRUE(Login()->loginPanel->activeSelf());
  EXPECT_THAT(TakeErrors(), ::testing::ElementsAre("Failed to get Drennic server info"));
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning),
              Contains(StartsWith("The server information request failed: Failed to connect to 127.0.0.1")));
}

// A backend that takes the connection and never answers: after the backend's request time-out
// the login screen shows the finding-server panel, which ends the game's own road with exit 1.
TEST_F(LoginRoadTest, ABackendThatNeverAnswersShowsTheFindingServerPanelAfterTheTimeOut) {
  deployment.backend.requestTimeoutSeconds = 1.0;
  // The fault covers only the server information request, the first thing the login screen waits
  // for.
  peers.server().SetFault(std::string(peers::kBackendBase) + "server.php",
                          peers::PeerFault::Slow(std::chrono::hours(1)));
  content::RegisterBuildList(deployment);
  engine::SceneManager::LoadScene(content::kSplashScene);
  ASSERT_TRUE(Reaches(content::kLoginScene));
  // This must be checked before the wait: the request is still pending within its one-second
  // limit, so the panel has no reason to show yet.
  EXPECT_FALSE(Login()->findingServerPanel->activeSelf());
  ASSERT_TRUE(StepUntil([] { return Login()->findingServerPanel->activeSelf(); }));
  EXPECT_TRUE(Login()->loginPanel->activeSelf());
  EXPECT_THAT(TakeErrors(), ElementsAre("Failed to get Drennic server info"));
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning),
              Contains(StartsWith("The server information request failed: Operation timed out")));
}

TEST_F(LoginRoadTest, LogoutAtTimeScaleZeroAsksThenReturnsToAPrefilledLogin) {
  CreateAccount("Erin", "erins-pass");
  LoginScreen();
  LogIn("Erin", "erins-pass");
  ASSERT_TRUE(Reaches(content::kMainMenuScene));
  // Game time stands still from here on, so the dialog and the logout must work without it.
  engine::Time::SetTimeScale(0.0f);
  // Kept across the logout to show later that the player manager of the old session was destroyed.
  const engine::Ref<SolvaneGames::Managers::PlayerManager> player = Player();

  Login()->LogOutPlayer(false);
  engine::Ref<MessageDialog> question = engine::FindObjectOfType<MessageDialog>();
  ASSERT_TRUE(question);
  EXPECT_EQ(question->MessageTitle(), "ATTENTION");
  Press(question->sceneObject(), "NoButton");
  // Sixty frames give a logout started by mistake time to show before the session is checked.
  runtime.StepFrames(60);
  EXPECT_TRUE(Login());
  EXPECT_TRUE(DrennicManager::isAuthenticated());
  // Declining must not write the setting; only the confirmed logout below stores "false".
  EXPECT_FALSE(engine::Preferences::HasKey("UseAutoLogin"));

  Login()->LogOutPlayer(false);
  question = engine::FindObjectOfType<MessageDialog>();
  ASSERT_TRUE(question);
  Press(question->sceneObject(), "YesButton");
  ASSERT_TRUE(Reaches(content::kLoginScene));
  // Reaching the scene is not enough: the wait also needs a login manager to be present and the
  // old player manager to be gone.
  ASSERT_TRUE(StepUntil([&] { return Login() && !player; }));
  EXPECT_EQ(engine::Preferences::GetString("UseAutoLogin"), "false");
  EXPECT_FALSE(DrennicManager::isAuthenticated());
  runtime.Step();
  // The fields are filled from what the device remembered of the last login, one frame after the
  // new login manager is found.
  EXPECT_EQ(Login()->LoginUsername->text(), "Erin");
  EXPECT_EQ(Login()->LoginPassword->text(), "erins-pass");
}

}  // namespace
}  // namespace content_test
