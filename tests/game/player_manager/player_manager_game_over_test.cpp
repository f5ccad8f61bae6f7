// The player manager's answer to a game over, over loopback HTTP.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "backend/drennic_manager.h"
#include "foundation/events/game_events.h"
#include "tests/game/profile/profile_fixture.h"
#include "tests/support/step_until.h"

namespace game_test {
namespace {

using SolvaneGames::Events::GameEvents;

// One raised event has to cause two requests in a fixed order, the score to the leaderboard and
// then the profile. The order is read from the client's log, the contents from what the server
// recorded.
TEST_F(ProfileTest, GameOverPostsTheRoundsScoreThenSavesTheProfile) {
  CreateAccount("Kim");
  SignIn("Kim");
  userManager->leaderboardId = "3";
  // The fraction is dropped on the way out: 77.5 is posted as "77".
  profile->score = 77.5f;
  profile->credits = 555;
  // The client logs each request as it sends it: the order in which the two went out.
  Drennic::DrennicManager::instance()->settings.logDebugInfo = true;
  // Drops the lines from signing in, so only requests after the game over are counted.
  log.Clear();

  GameEvents::Gameplay::gameOver.Raise();
  AwaitSave();

  std::vector<std::string> sent;
  for (const std::string& line : log.Texts(engine::LogLevel::Info)) {
    // Cuts the query off so that only the address is compared; a line without one is kept whole.
    if (line.starts_with("Sending: ")) sent.push_back(line.substr(0, line.find('?')));
  }
  const std::string backend = "Sending: " + settings.urlRootProduction;
  EXPECT_EQ(sent, (std::vector<std::string>{backend + "/leaderboards.php", backend + "/users.php"}));
  EXPECT_EQ(profile->lastSaveSuccess, 1);
  EXPECT_EQ(StoredRecord("Kim")["Coins"], 555);
  // Waits until the server has recorded the post, because back() on an empty list is undefined.
  ASSERT_TRUE(
      test_support::StepUntil(runtime, [&] { return !peers.server().Requests("/backend/leaderboards.php").empty(); }));
  const peers::RecordedRequest post = peers.server().Requests("/backend/leaderboards.php").back();
  const std::map<std::string, std::string> fields(post.fields.begin(), post.fields.end());
  EXPECT_EQ(fields.at("action"), "score");
  EXPECT_EQ(fields.at("Score"), "77");
  EXPECT_EQ(fields.at("IdLeaderboard"), "3");
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace game_test
