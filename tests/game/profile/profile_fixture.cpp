/*
 * Runs the real backend client against a loopback server for the profile tests. The constructor
 * brings up server, client and managers in that order. The helpers then start an asynchronous
 * request and step the runtime until its callback has fired, so a test can be written as plain
 * sequential code. StoredRecord and SavesSent look at the server's side, not at the client's idea
 * of it.
 */
#include "tests/game/profile/profile_fixture.h"

#include <algorithm>

#include "backend/records/drennic_demo_user.h"
#include "backend/social/drennic_platform.h"
#include "engine/core/instantiate.h"
#include "engine/localization/localization.h"
#include "engine/storage/credentials.h"
#include "engine/storage/preferences.h"
#include "tests/support/step_until.h"

namespace game_test {

ProfileTest::ProfileTest() {
  settings.urlRootProduction = peers.Url("/backend");
  settings.guestUsername = kGuestName;
  settings.guestPassword = "guest-pass";
  settings.pingIntervalSeconds = 0.0f;
  // Server and client get the same settings, and the server gets them before the client exists to
  // send anything.
  peers.backend().Configure(settings);
  engine::CreateObject("Drennic").AddComponent<Drennic::DrennicManager>(settings);
  EXPECT_TRUE(test_support::StepUntil(runtime, [] { return Drennic::DrennicManager::isInitialized(); }));

  engine::SceneObject& managers = engine::CreateObject("_PlayerManagers");
  // Held inactive until all three components are present and the guest name is set.
  managers.SetActive(false);
  playerManager = &managers.AddComponent<SolvaneGames::Managers::PlayerManager>();
  profile = &managers.AddComponent<SolvaneGames::PlayerInfo>();
  userManager = &managers.AddComponent<UserManager>();
  userManager->GuestUsername = kGuestName;
  managers.SetActive(true);
}

ProfileTest::~ProfileTest() {
  // The engine's shared term tables outlive a Runtime.
  engine::Localization::ResetShared();
  engine::Preferences::Close();
  engine::Credentials::Close();
}

void ProfileTest::CreateAccount(const std::string& userName, const Drennic::JsonTable& record) {
  auto account = std::make_shared<Drennic::User>();
  account->userName = userName;
  account->password = kPassword;
  account->customData = record;
  // Separate flags, so a refused account ends the wait at once and is reported by name instead of
  // as a timeout.
  bool done = false;
  bool created = false;
  account->Update([&](bool success, const std::string&) {
    done = true;
    created = success;
  });
  ASSERT_TRUE(test_support::StepUntil(runtime, [&] { return done; }));
  ASSERT_TRUE(created) << userName;
}

void ProfileTest::SignIn(const std::string& userName, const std::string& password) {
  bool done = false;
  Drennic::DrennicManager::platform()->Authenticate<Drennic::DrennicDemoUser>(
      userName, password, [&](bool, const std::string&) { done = true; });
  // The callback's result is ignored: this only waits for an answer, and the next check decides
  // whether the sign-in worked.
  ASSERT_TRUE(test_support::StepUntil(runtime, [&] { return done; }));
  ASSERT_TRUE(Drennic::DrennicManager::isAuthenticated()) << userName;
  // Loaded explicitly, so the profile holds the account's record when SignIn returns.
  profile->LoadPlayerData();
}

void ProfileTest::SignOut() {
  bool done = false;
  Drennic::DrennicManager::platform()->Logout([&] { done = true; });
  ASSERT_TRUE(test_support::StepUntil(runtime, [&] { return done; }));
}

nlohmann::json ProfileTest::StoredRecord(const std::string& userName) {
  const std::optional<peers::BackendAccount> account = peers.backend().accounts().FindByName(userName);
  // An unknown name gives a null JSON value, not an empty object.
  return account ? account->customData : nlohmann::json();
}

std::size_t ProfileTest::SavesSent() {
  const std::vector<peers::RecordedRequest> requests = peers.server().Requests("/backend/users.php");
  return static_cast<std::size_t>(std::count_if(requests.begin(), requests.end(), [](const auto& request) {
    // The same address serves other user requests too, so only those whose action is "update"
    // count as saves.
    return std::any_of(request.fields.begin(), request.fields.end(),
                       [](const auto& field) { return field.first == "action" && field.second == "update"; });
  }));
}

void ProfileTest::AwaitSave() {
  // A negative value means no result yet. Any other value ends the wait, so a test that needs a
  // successful save checks for 1 itself.
  ASSERT_TRUE(test_support::StepUntil(runtime, [&] { return profile->lastSaveSuccess >= 0; }));
}

}  // namespace game_test
