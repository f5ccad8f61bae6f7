#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  struct Placed {
    std::int64_t rank;
    std::string score;
  };
  // The ranked rows a request asks for, best first: a FROM clause whose rows carry account_id,
  // value and tie (the earlier post first among equal values), one per score or per player by
  // best or by sum; its parameters; and its number of rows when that is known without counting.
  struct Ranking {
    std::string from;
    std::vector<SqlValue> parameters;
    std::optional<std::int64_t> total;
  };
  Ranking RankingOf(const httplib::Request& request, const std::string& board);
  std::int64_t Total(const Ranking& ranking);
  std::vector<Entry> Page(const Ranking& ranking, std::int64_t offset, std::int64_t limit);
  // The account's best-ranked row and its rank; none when it has none.
  std::optional<Placed> PlaceOf(const Ranking& ranking, std::optional<std::int64_t> accountId);
  nlohmann::json Load(const httplib::Request& request);
  nlohmann::json HighScores(const httplib::Request& request);
  nlohmann::json HighScoreOfAccount(const httplib::Request& request);
  nlohmann::json PostScore(const httplib::Request& request, const BackendAccount& user);
  void InsertScore(const std::string& board, std::int64_t accountId, const std::string& name, std::int64_t score);

  PeerDatabase& database_;
  BackendAccounts& accounts_;
};

}  // namespace peers
