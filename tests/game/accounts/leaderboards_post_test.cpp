// The login manager's score post, over loopback HTTP.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "backend/drennic_manager.h"
#include "backend/social/drennic_platform.h"
#include "engine/core/scene_manager.h"
#include "game/managers/player_manager.h"
#include "game/managers/user_manager.h"
#include "game/player_info.h"
#include "tests/support/engine_test.h"
#include "tests/support/peers_test.h"
#include "tests/support/score_posts.h"
#include "tests/support/step_until.h"
#include "tools/peers/server/backend/backend_digest.h"
#include "tools/peers/server/backend_script.h"

namespace {

// Fixture with the managers a score post passes through: LeaderboardsPost on login takes the score
// and screen name set on profile and sends them to the loopback server, where ScorePosts reads
// them back.
class LeaderboardsPostTest : public test_support::PeersEngineTest {
 protected:
  LeaderboardsPostTest() {
    Drennic::DrennicSettings settings;
    settings.urlRootProduction = peers.Url(peers::kBackendBase);
    // Both roots point to the loopback server, so requests stay local whichever of the two is
    // used.
    settings.urlRootStage = settings.urlRootProduction;
    engine::Scene scene = engine::SceneManager::GetActiveScene();
    engine::SceneObject& managers = scene.CreateObject("_PlayerManagers");
    auto& player = managers.AddComponent<SolvaneGames::Managers::PlayerManager>();
    profile = managers.AddComponent<SolvaneGames::PlayerInfo>();
    player.playerInfo = profile;
    login = managers.AddComponent<UserManager>();
    login->leaderboardId = "7";
    scene.CreateObject("Drennic").AddComponent<Drennic::DrennicManager>(settings);
    // Initialisation may take several frames, so the tests start once it is reported complete.
    EXPECT_TRUE(test_support::StepUntil(runtime, [] { return Drennic::DrennicManager::isInitialized(); }));
  }

  // The server stores a digest while the client signs in with the plain password. The callback
  // ignores its success flag, so done means just that an answer came; isAuthenticated then tells
  // whether it was accepted.
  void SignIn(const std::string& userName) {
    peers.backend().accounts().Create(userName, peers::PasswordDigest("pass"), "", nlohmann::json::object());
    bool done = false;
    Drennic::DrennicManager::platform()->Authenticate(userName, "pass", [&](bool, const std::string&) { done = true; });
    ASSERT_TRUE(test_support::StepUntil(runtime, [&] { return done; }));
    ASSERT_TRUE(Drennic::DrennicManager::isAuthenticated());
  }

  std::vector<std::map<std::string, std::string>> ScorePosts() { return test_support::ScorePosts(peers.server()); }
  engine::Ref<SolvaneGames::PlayerInfo> profile;
  engine::Ref<UserManager> login;
};

TEST_F(LeaderboardsPostTest, PostsTheTruncatedScoreUnderTheScreenNameOrTheUserName) {
  SignIn("Frank");
  // Truncation goes towards zero: 1234.9 becomes 1234, and -3.7 becomes -3 where rounding down
  // would give -4. An empty screen name falls back to the signed-in user name.
  const struct {
    float score;
    std::string screenName;
    std::string postedScore;
    std::string postedName;
  } cases[] = {{1234.9f, "Frankie", "1234", "Frankie"}, {-3.7f, "", "-3", "Frank"}};
  for (const auto& c : cases) {
    profile->score = c.score;
    profile->screenName = c.screenName;
    login->LeaderboardsPost();
    // c refers into the array, so the pointer difference is the case index: the first case waits
    // for one post, the second for two. Without the wait, back() could still return the previous
    // case's post.
    const std::size_t expected = &c - cases + 1;
    ASSERT_TRUE(test_support::StepUntil(runtime, [&] { return ScorePosts().size() == expected; }));
    EXPECT_EQ(ScorePosts().back()["Score"], c.postedScore);
    EXPECT_EQ(ScorePosts().back()["Username"], c.postedName);
    EXPECT_EQ(ScorePosts().back()["IdLeaderboard"], "7");
  }
}

TEST_F(LeaderboardsPostTest, TheGuestInAnyLetterCasePostsNothing) {
  SignIn("gUEST");
  EXPECT_TRUE(login->PlayerIsGuest());
  profile->score = 50.0f;
  login->LeaderboardsPost();
  // An absent post cannot be waited for, so ten frames give a wrong one the chance to arrive.
  runtime.StepFrames(10);
  EXPECT_TRUE(ScorePosts().empty());
}

}  // namespace
