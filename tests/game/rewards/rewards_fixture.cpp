/*
 * Starts the game's backend client against the loopback peers and takes the rewards tests through
 * accounts, sign-in and waiting. The constructor gives peer and client the same settings and
 * returns once the client is initialized. A test then usually calls CreateClient, which fills the
 * `client`, `playerManager` and `profile` pointers that other helpers use, and after it
 * CreateAccount and SignIn. Network work finishes over later frames, so the helpers step the
 * runtime until a condition holds rather than expect a result at once.
 */
#include "tests/game/rewards/rewards_fixture.h"

#include <cmath>

#include "backend/drennic_manager.h"
#include "backend/records/drennic_demo_user.h"
#include "backend/social/drennic_platform.h"
#include "engine/core/instantiate.h"
#include "engine/net/http_client.h"
#include "tests/support/network_guard.h"
#include "tests/support/step_until.h"
#include "tools/peers/server/backend/backend_digest.h"
#include "tools/peers/server/backend_script.h"

namespace game_test {

namespace {
// Shared by the guest and every account made here, so SignIn needs only a user name.
constexpr const char* kPassword = "secret-1";
}

RewardsTest::RewardsTest() {
  settings.urlRootProduction = peers.Url(peers::kBackendBase);
  settings.urlRootStage = settings.urlRootProduction;
  settings.guestUsername = kGuestName;
  settings.guestPassword = kPassword;
  settings.pingIntervalSeconds = 0.0f;
  // The peer has to know the guest's name and password before the client starts, because both
  // sides work from these settings.
  peers.backend().Configure(settings);
  StartBackendClient();
}

// The object pointers are filled only by CreateClient, so a test calls that again after a restart,
// before it uses them or signs in.
void RewardsTest::RestartGame() {
  RestartRuntime();
  log.Clear();
  StartBackendClient();
}

void RewardsTest::StartBackendClient() {
  // Set here and not just once in the constructor, because a restart brings a fresh runtime.
  runtime.SetFrameStep(0.1);
  engine::CreateObject("_DrennicManager").AddComponent<Drennic::DrennicManager>(settings);
  EXPECT_TRUE(test_support::StepUntil(runtime, [] { return Drennic::DrennicManager::isInitialized(); }));
}

RewardSystemListener& RewardsTest::CreateClient() {
  engine::SceneObject& managers = engine::CreateObject("_PlayerManagers");
  // Kept off until all components are added and the endpoints and game id are set, so that they
  // wake together with everything in place.
  managers.SetActive(false);
  playerManager = &managers.AddComponent<SolvaneGames::Managers::PlayerManager>();
  profile = &managers.AddComponent<SolvaneGames::PlayerInfo>();
  managers.AddComponent<UserManager>().GuestUsername = kGuestName;
  client = &managers.AddComponent<RewardSystemListener>();
  client->production_endpoint = peers.Url(peers::RewardsService::kBase);
  // Leads away from the peers, so the service sees a request only if the client chose the
  // production endpoint.
  client->staging_endpoint = "http://127.0.0.1:1/unused/";
  client->gameid = kGameId;
  managers.SetActive(true);
  return *client;
}

std::int64_t RewardsTest::CreateAccount(const std::string& userName, const nlohmann::json& record) {
  peers::BackendAccounts& accounts = peers.backend().accounts();
  // The shared guest's account is there from the start.
  if (const std::optional<peers::BackendAccount> existing = accounts.FindByName(userName)) {
    // A second call for the same name replaces the record and keeps the id, name and email.
    EXPECT_TRUE(accounts.Update(existing->id, existing->username, existing->email, record)) << userName;
    return existing->id;
  }
  const std::optional<peers::BackendAccount> account =
      accounts.Create(userName, peers::PasswordDigest(kPassword), "", record);
  // A function that returns a value can't use ASSERT, so a failure is noted here and the id comes
  // back as 0.
  EXPECT_TRUE(account) << userName;
  return account ? account->id : 0;
}

void RewardsTest::SignIn(const std::string& userName) {
  bool done = false;
  // The callback tells only that an answer came. Whether the sign-in worked is checked through
  // isAuthenticated below.
  Drennic::DrennicManager::platform()->Authenticate<Drennic::DrennicDemoUser>(
      userName, kPassword, [&](bool, const std::string&) { done = true; });
  ASSERT_TRUE(test_support::StepUntil(runtime, [&] { return done; }));
  ASSERT_TRUE(Drennic::DrennicManager::isAuthenticated()) << userName;
  // Without an earlier CreateClient there is no profile, and the sign-in is the backend's alone.
  if (profile) profile->LoadPlayerData();
}

void RewardsTest::SignOut() {
  bool done = false;
  Drennic::DrennicManager::platform()->Logout([&] { done = true; });
  ASSERT_TRUE(test_support::StepUntil(runtime, [&] { return done; }));
}

void RewardsTest::AwaitFollowed(std::int64_t id) {
  ASSERT_TRUE(test_support::StepUntil(runtime, [&] { return client->currentUserId == id; }));
}

void RewardsTest::AwaitRequests() {
  ASSERT_TRUE(test_support::StepUntil(runtime, [] { return engine::HttpClient::Current().pendingCount() == 0; }));
}

void RewardsTest::PlayFor(double seconds) {
  // Rounded, not cut off: 0.3 / 0.1 comes out just below 3 in floating point and would lose a
  // frame.
  const auto frames = static_cast<int>(std::lround(seconds / runtime.frameStep()));
  for (int frame = 0; frame < frames; ++frame) {
    runtime.Step();
    // Polls the HTTP client without stepping, so replies arrive while game time stands still.
    test_support::WaitUntil([] { return engine::HttpClient::Current().pendingCount() == 0; },
                            [] { engine::HttpClient::Current().Poll(); });
  }
}

std::vector<peers::RecordedRequest> RewardsTest::PointsRequests() {
  return peers.server().Requests(std::string(peers::RewardsService::kUserRewardsPath));
}

}  // namespace game_test
