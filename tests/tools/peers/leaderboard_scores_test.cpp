// Scores put on a board directly, as the peers' start option seeds them.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "tests/support/peers_test.h"
#include "tools/peers/server/backend_script.h"

namespace {

class LeaderboardScoresTest : public test_support::PeersTest {};

TEST_F(LeaderboardScoresTest, AddedScoresRankLikePostedOnes) {
  peers::BackendAccounts& accounts = peers.backend().accounts();
  const auto low = accounts.Create("Low", "", "", nlohmann::json::object());
  const auto high = accounts.Create("High", "", "", nlohmann::json::object());
  ASSERT_TRUE(low && high);
  peers.backend().leaderboards().AddScore("1", *low, 120);
  peers.backend().leaderboards().AddScore("1", *high, 4500);
  peers.backend().leaderboards().AddScore("2", *low, 9999);

  httplib::Client client("127.0.0.1", peers.server().port());
  const auto reply =
      client.Post(std::string(peers::kBackendBase) + "leaderboards.php",
                  "action=highscore&IdLeaderboard=1&Page=1&Limit=10", "application/x-www-form-urlencoded");
  ASSERT_TRUE(reply);
  const nlohmann::json board = nlohmann::json::parse(reply->body);
  ASSERT_EQ(board["total"], 2);
  EXPECT_EQ(board["results"][0]["Score"], "4500");
  EXPECT_EQ(nlohmann::json::parse(board["results"][0]["User"].get<std::string>())["Username"], "High");
  EXPECT_EQ(board["results"][1]["Rank"], 2);
  EXPECT_EQ(nlohmann::json::parse(board["results"][1]["User"].get<std::string>())["Username"], "Low");
}

}  // namespace
