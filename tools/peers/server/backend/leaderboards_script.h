#pragma once

#include <string>
#include <string_view>

#include "tools/peers/server/backend/backend_accounts.h"
#include "tools/peers/server/backend/backend_checks.h"
#include "tools/peers/server/peer_server.h"

namespace peers {

// The backend's "leaderboards.php": boards, their ranked score pages and score posts. A post
// to a board that does not exist yet creates it.
class LeaderboardsScript {
 public:
  static constexpr std::string_view kPath = "/backend/leaderboards.php";

  LeaderboardsScript(PeerRoutes& routes, PeerDatabase& database, BackendAccounts& accounts,
                     const BackendChecks& checks);

  void AddLeaderboard(const std::string& id, const std::string& title, const std::string& description);
  // A score on the board as if the account had posted it now.
  void AddScore(const std::string& board, const BackendAccount& account, std::int64_t score);

 private:
  struct Entry {
    std::int64_t accountId;
    std::string score;
  };
  // Best first; one entry per player by best or by sum when asked.
  std::vector<Entry> Ranked(const httplib::Request& request, const std::string& board);
  nlohmann::json Load(const httplib::Request& request);
  nlohmann::json HighScores(const httplib::Request& request);
  nlohmann::json HighScoreOfAccount(const httplib::Request& request);
  nlohmann::json PostScore(const httplib::Request& request, const BackendAccount& user);
  void InsertScore(const std::string& board, std::int64_t accountId, const std::string& name, std::int64_t score);

  PeerDatabase& database_;
  BackendAccounts& accounts_;
};

}  // namespace peers
