// Scores put on a board directly, as the peers' start option seeds them.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/peers_test.h"
#include "tools/peers/server/backend_script.h"

namespace {

class LeaderboardScoresTest : public test_support::PeersTest {
 protected:
  // Posts an encoded form to the leaderboard script. A missing reply or a status other than 200
  // gives a null value, and a body that is not JSON gives a discarded one; neither is an object.
  nlohmann::json Read(const std::string& form) {
    httplib::Client client("127.0.0.1", peers.server().port());
    const auto reply =
        client.Post(std::string(peers::kBackendBase) + "leaderboards.php", form, "application/x-www-form-urlencoded");
    return reply && reply->status == 200 ? nlohmann::json::parse(reply->body, nullptr, false) : nlohmann::json();
  }
};

// Each result of a page as "<rank> <name> <score>".
std::vector<std::string> Ranks(const nlohmann::json& page) {
  std::vector<std::string> ranks;
  for (const nlohmann::json& result : page["results"]) {
    // The player arrives as JSON text inside the JSON result, so it needs a second parse. Rank is
    // a number, while Score is text.
    const std::string name = nlohmann::json::parse(result["User"].get<std::string>())["Username"];
    ranks.push_back(std::to_string(result["Rank"].get<std::int64_t>()) + " " + name + " " +
                    result["Score"].get<std::string>());
  }
  return ranks;
}

TEST_F(LeaderboardScoresTest, AddedScoresRankLikePostedOnes) {
  peers::BackendAccounts& accounts = peers.backend().accounts();
  const auto low = accounts.Create("Low", "", "", nlohmann::json::object());
  const auto high = accounts.Create("High", "", "", nlohmann::json::object());
  ASSERT_TRUE(low && high);
  peers.backend().leaderboards().AddScore("1", *low, 120);
  peers.backend().leaderboards().AddScore("1", *high, 4500);
  // A higher score on another board: it would come first on board 1 if the boards were mixed.
  peers.backend().leaderboards().AddScore("2", *low, 9999);

  httplib::Client client("127.0.0.1", peers.server().port());
  const auto reply =
      client.Post(std::string(peers::kBackendBase) + "leaderboards.php",
                  "action=highscore&IdLeaderboard=1&Page=1&Limit=10", "application/x-www-form-urlencoded");
  ASSERT_TRUE(reply);
  const nlohmann::json board = nlohmann::json::parse(reply->body);
  // Stops here unless both scores are present, since the lines below index two results.
  ASSERT_EQ(board["total"], 2);
  EXPECT_EQ(board["results"][0]["Score"], "4500");
  EXPECT_EQ(nlohmann::json::parse(board["results"][0]["User"].get<std::string>())["Username"], "High");
  EXPECT_EQ(board["results"][1]["Rank"], 2);
  EXPECT_EQ(nlohmann::json::parse(board["results"][1]["User"].get<std::string>())["Username"], "Low");
}

// One board read every way a client may ask: every score, each player's best or sum, a few
// players, a recent interval, a later page; with the signed-in player's own place, and pages
// beyond any count.
TEST_F(LeaderboardScoresTest, APageRanksTheBoardAsAsked) {
  peers::BackendAccounts& accounts = peers.backend().accounts();
  const auto ann = accounts.Create("Ann", "", "", nlohmann::json::object());
  const auto bob = accounts.Create("Bob", "", "", nlohmann::json::object());
  const auto cid = accounts.Create("Cid", "", "", nlohmann::json::object());
  ASSERT_TRUE(ann && bob && cid);
  // Post order matters for ties: Bob's 70 is added before Cid's 70 and is expected ahead of it,
  // with ranks 3 and 4 instead of a shared one.
  const std::pair<const peers::BackendAccount*, std::int64_t> posts[] = {{&*ann, 50}, {&*bob, 70}, {&*ann, 90},
                                                                         {&*cid, 70}, {&*bob, 10}, {&*bob, 75}};
  for (const auto& [account, score] : posts) peers.backend().leaderboards().AddScore("1", *account, score);
  // Cid's 1000 on board 2 must not show in the results for board 1 below.
  peers.backend().leaderboards().AddScore("2", *cid, 1000);
  const auto session = accounts.OpenSession(cid->id);
  ASSERT_TRUE(session);
  // Signs the requests in as Cid, so the expected own rank is Cid's place in the ranking asked
  // for, even when that place is on another page.
  const std::string signedIn = "&UID=" + std::to_string(cid->id) + "&UGUID=" + session->sessionToken;
  const std::string ids = "&IdUsers=" + std::to_string(ann->id) + "," + std::to_string(cid->id);

  // Expected values follow from the six posts. Summing gives Bob 70 + 10 + 75 = 155, Ann 50 + 90 =
  // 140 and Cid 70, so three entries remain. Pages round up: six scores at a limit of 2 make 3
  // pages, at a limit of 3 they make 2. Page 9 is empty but keeps the total of 6. Filtering to Ann
  // and Cid leaves 90, 70 and 50, which moves Cid from rank 4 to 2. The largest 64-bit values
  // check that page arithmetic does not overflow.
  const struct {
    std::string form;
    std::vector<std::string> ranks;
    std::int64_t total;
    std::int64_t pages;
    std::int64_t ownRank;  // 0: none in the reply
  } cases[] = {
      {"", {"1 Ann 90", "2 Bob 75", "3 Bob 70", "4 Cid 70", "5 Ann 50", "6 Bob 10"}, 6, 1, 0},
      {"&Limit=2" + signedIn, {"1 Ann 90", "2 Bob 75"}, 6, 3, 4},
      {"&Limit=2&Page=2" + signedIn, {"3 Bob 70", "4 Cid 70"}, 6, 3, 4},
      {"&Limit=2&Page=9" + signedIn, {}, 6, 3, 4},
      {"&Limit=2&Page=9223372036854775807", {}, 6, 3, 0},
      {"&Limit=9223372036854775807", {"1 Ann 90", "2 Bob 75", "3 Bob 70", "4 Cid 70", "5 Ann 50", "6 Bob 10"}, 6, 1, 0},
      {"&GroupPlayer=1" + signedIn, {"1 Ann 90", "2 Bob 75", "3 Cid 70"}, 3, 1, 3},
      {"&SumPlayer=1" + signedIn, {"1 Bob 155", "2 Ann 140", "3 Cid 70"}, 3, 1, 3},
      {"&Interval=3&Limit=3" + signedIn, {"1 Ann 90", "2 Bob 75", "3 Bob 70"}, 6, 2, 4},
      {"&Interval=3&SumPlayer=1&Limit=1&Page=2", {"2 Ann 140"}, 3, 3, 0},
      {ids + signedIn, {"1 Ann 90", "2 Cid 70", "3 Ann 50"}, 3, 1, 2},
      {ids + "&GroupPlayer=1&Limit=1&Page=2", {"2 Cid 70"}, 2, 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    const nlohmann::json page = Read("action=highscore&IdLeaderboard=1" + c.form);
    // Ranks() looks up keys in a const value, which needs an object, so a failed read ends the
    // test here.
    ASSERT_TRUE(page.is_object());
    EXPECT_EQ(Ranks(page), c.ranks);
    EXPECT_EQ(page["total"], c.total);
    EXPECT_EQ(page["pages"], c.pages);
    if (c.ownRank == 0) {
      // Without a session the field is absent altogether, not present with a rank of zero.
      EXPECT_FALSE(page.contains("localScore"));
    } else {
      EXPECT_EQ(page["localScore"]["Rank"], c.ownRank);
    }
  }

  // Asks for one player's place and the page it falls on: rank 4 with three scores per page is on
  // page 2.
  const nlohmann::json own = Read("action=highscore_account&IdLeaderboard=1&Limit=3&Id=" + std::to_string(cid->id));
  EXPECT_EQ(own, (nlohmann::json{{"IdLeaderboard", "1"}, {"Rank", 4}, {"Score", "70"}, {"Page", 2}}));
  // Grouped by player, Bob's best of 75 stands behind Ann's 90, so the rank is 2; his 70 and 10 do
  // not count.
  const nlohmann::json best =
      Read("action=highscore_account&IdLeaderboard=1&GroupPlayer=1&Id=" + std::to_string(bob->id));
  EXPECT_EQ(best, (nlohmann::json{{"IdLeaderboard", "1"}, {"Rank", 2}, {"Score", "75"}, {"Page", 1}}));
  // A board without scores answers a total of zero, not an error.
  EXPECT_EQ(Read("action=highscore&IdLeaderboard=3")["total"], 0);
}

}  // namespace
