/*
 * Plays the player's part from the splash scene to the main menu, with loopback peers answering as
 * the backend. The constructor points the deployment at those peers and opens the device stores.
 * LoginScreen then registers the build list from that deployment, so a test changes its settings
 * before calling it. LogIn and Register act on the login manager of the current scenes and return
 * once the button is pressed; the caller steps the runtime until the result shows.
 */
#include "tests/content/login_road_fixture.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "backend/drennic_manager.h"
#include "engine/core/resources.h"
#include "engine/storage/credentials.h"
#include "engine/storage/preferences.h"
#include "tests/support/shipped_resources.h"
#include "tools/peers/server/backend/backend_digest.h"
#include "tools/peers/server/backend_script.h"

namespace content_test {

LoginRoadTest::LoginRoadTest() {
  engine::Resources::SetFolder(test_support::ShippedResources());
  Drennic::DrennicSettings& backend = deployment.backend;
  backend.urlRootProduction = peers.Url(peers::kBackendBase);
  backend.urlRootStage = backend.urlRootProduction;
  backend.guestUsername = "Guest";
  backend.guestPassword = kGuestPassword;
  // Runs after the guest name and password are set, so that the peers and the game hold the same
  // pair.
  peers.backend().Configure(backend);
  engine::Preferences::Open({device.path()});
  engine::Credentials::Open({device.path()});
}

// The stores close before the members are destroyed, so the device folder still exists at this
// point.
LoginRoadTest::~LoginRoadTest() {
  engine::Preferences::Close();
  engine::Credentials::Close();
}

engine::Ref<UserManager> LoginRoadTest::LoginScreen() {
  content::RegisterBuildList(deployment);
  engine::SceneManager::LoadScene(content::kSplashScene);
  // ASSERT cannot be used in a function that returns a value. After a failure the result may be
  // empty, so callers test it.
  EXPECT_TRUE(Reaches(content::kLoginScene));
  EXPECT_TRUE(StepUntil([] { return Login() && Drennic::DrennicManager::isInitialized(); }));
  runtime.Step();
  return Login();
}

void LoginRoadTest::GuestToTheMenu() {
  const engine::Ref<UserManager> login = LoginScreen();
  ASSERT_TRUE(login);
  Press(login->loginPanel, "GuestButton");
  ASSERT_TRUE(Reaches(content::kMainMenuScene));
  runtime.Step();
}

bool LoginRoadTest::Reaches(int buildIndex) {
  return StepUntil([buildIndex] { return engine::SceneManager::GetActiveScene().buildIndex() == buildIndex; });
}

// Calls the handler of the first match directly; without a match the test fails but goes on.
void LoginRoadTest::Press(const engine::Ref<engine::SceneObject>& panel, std::string_view name) {
  for (const engine::Ref<engine::Button>& button : panel->GetComponentsInChildren<engine::Button>(true)) {
    if (button->name() == name) {
      button->onClick.Invoke();
      return;
    }
  }
  ADD_FAILURE() << "no button " << name;
}

std::string LoginRoadTest::Field(const peers::RecordedRequest& request, std::string_view name) {
  for (const auto& [field, value] : request.fields) {
    if (field == name) return value;
  }
  return {};
}

void LoginRoadTest::LogIn(const std::string& userName, const std::string& password) {
  const engine::Ref<UserManager> login = Login();
  Type(login->LoginUsername, userName);
  Type(login->LoginPassword, password);
  Press(login->loginPanel, "LoginButton");
}

void LoginRoadTest::Register(const std::string& userName, const std::string& password) {
  const engine::Ref<UserManager> login = Login();
  Press(login->loginPanel, "RegisterButton");
  EXPECT_TRUE(login->registerPanel->activeSelf());
  Type(login->registerUsername, userName);
  Type(login->registerPassword, password);
  Type(login->confirmPassword, password);
  Type(login->registerEmail, userName + "@example.com");
  Press(login->registerPanel, "CreateAccountButton");
}

// Writes to the account store without a request. The record starts as an empty object, so a
// "Coins" entry found later was written after this.
void LoginRoadTest::CreateAccount(const std::string& userName, const std::string& password) {
  peers.backend().accounts().Create(userName, peers::PasswordDigest(password), "", nlohmann::json::object());
}

}  // namespace content_test
