// The login gate over loopback HTTP: what starts the game after a login, and when.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "backend/drennic_manager.h"
#include "foundation/scenes/scene_events.h"
#include "tests/content/login_road_fixture.h"
#include "tools/peers/server/backend/users_script.h"

namespace content_test {
namespace {

using Drennic::DrennicManager;
using namespace std::chrono_literals;

// Records every scene load requested through the event channel, so a test can tell one start of
// the game from two, or from none.
class LoginGateTest : public LoginRoadTest {
 protected:
  // The login screen; the scene loads asked for are counted from then on.
  engine::Ref<UserManager> Gate() {
    const engine::Ref<UserManager> login = LoginScreen();
    // Added only once the login screen is up, so the loads that led there are not counted. The
    // handler keeps a pointer to the fixture.
    KORVEX::SceneEvents::loadSceneByIndex.Add([this](int buildIndex) { sceneRequests.push_back(buildIndex); });
    return login;
  }

  std::vector<int> sceneRequests;
};

TEST_F(LoginGateTest, TheStartUpRunsOnceAlsoWhenTheSameManagerLogsInAgain) {
  const engine::Ref<UserManager> login = Gate();
  Press(login->loginPanel, "GuestButton");
  ASSERT_TRUE(Reaches(content::kMainMenuScene));
  // The extra frames give a second start-up time to show itself before the requests are counted.
  runtime.StepFrames(30);
  EXPECT_EQ(sceneRequests, std::vector<int>{content::kMainMenuScene});

  // The purchase page's reload: the held credentials again, through the same manager.
  login->UserLogin();
  // The new login drops the old session at once. Without this check, the wait below could pass on
  // the first login's state.
  EXPECT_FALSE(DrennicManager::isAuthenticated());
  ASSERT_TRUE(StepUntil([] { return DrennicManager::isAuthenticated(); }));
  runtime.StepFrames(30);

  EXPECT_EQ(sceneRequests, std::vector<int>{content::kMainMenuScene});
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), content::kMainMenuScene);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(LoginGateTest, InDeveloperModeALoginHidesOnlyThePreLoginPanel) {
  const engine::Ref<UserManager> login = Gate();
  login->developerMode = true;
  // Switched on by hand so that hiding it can be seen.
  login->preLoginPanel->SetActive(true);

  Press(login->loginPanel, "GuestButton");
  // No scene change will come to wait for in this mode, so the test waits for the gate's own flag.
  ASSERT_TRUE(StepUntil([&] { return login->startingEngines(); }));
  runtime.StepFrames(30);

  EXPECT_TRUE(sceneRequests.empty());
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), content::kLoginScene);
  EXPECT_FALSE(login->preLoginPanel->activeSelf());
  EXPECT_TRUE(login->loginPanel->activeSelf());
  EXPECT_TRUE(login->privacyPolicyButton->activeSelf());
}

TEST_F(LoginGateTest, InDeveloperModeASceneThatAsksForItStillLoadsTheMenu) {
  const engine::Ref<UserManager> login = Gate();
  login->developerMode = true;
  // This flag outweighs developerMode: with both set, the menu loads as it does for a player.
  login->loadSceneLoading = true;

  Press(login->loginPanel, "GuestButton");

  ASSERT_TRUE(Reaches(content::kMainMenuScene));
  EXPECT_EQ(sceneRequests, std::vector<int>{content::kMainMenuScene});
}

TEST_F(LoginGateTest, AReplyAfterTheTimeOutStillStartsTheGame) {
  const engine::Ref<UserManager> login = Gate();
  // Much longer than the five seconds of frames below take to step.
  peers.server().SetFault(std::string(peers::UsersScript::kPath), peers::PeerFault::Slow(2s));

  Press(login->loginPanel, "GuestButton");
  // Five seconds at 60 frames each, plus two frames to pass the limit: 302 in all. They run faster
  // than real time, so the reply is still held back when the time-out strikes.
  runtime.StepFrames(5 * 60 + 2);
  EXPECT_EQ(login->LoginStatusText->text, "The server did not answer in time. Please try again.");
  EXPECT_FALSE(DrennicManager::isAuthenticated());
  // Affects later requests only. The delayed one is already under way, and its late answer is what
  // must start the game.
  peers.server().ClearFaults();

  ASSERT_TRUE(Reaches(content::kMainMenuScene));
  EXPECT_TRUE(DrennicManager::isAuthenticated());
  EXPECT_EQ(Player()->credits(), 10000);
  EXPECT_EQ(sceneRequests, std::vector<int>{content::kMainMenuScene});
}

}  // namespace
}  // namespace content_test
