#include "tools/peers/server/backend/leaderboards_script.h"

#include <algorithm>
#include <sstream>

namespace peers {
namespace {

constexpr std::int64_t kSecondsPerWeek = 7 * 24 * 60 * 60;

// The earliest post time that an "Interval" (0 total, 1 month, 2 week, 3 today) counts.
std::string IntervalStart(std::int64_t interval) {
  const std::string now = BackendNow();
  switch (interval) {
    case 1:
      return now.substr(0, 8) + "01 00:00:00";
    case 2:
      return BackendNow(kSecondsPerWeek);
    case 3:
      return now.substr(0, 11) + "00:00:00";
    default:
      return "";
  }
}

}  // namespace

LeaderboardsScript::LeaderboardsScript(PeerRoutes& routes, PeerDatabase& database, BackendAccounts& accounts,
                                       const BackendChecks& checks)
    : database_(database), accounts_(accounts) {
  database_.Execute(
      "CREATE TABLE IF NOT EXISTS backend_leaderboards (id TEXT PRIMARY KEY, title TEXT NOT NULL DEFAULT '', "
      "description TEXT NOT NULL DEFAULT '')");
  database_.Execute(
      "CREATE TABLE IF NOT EXISTS backend_scores (entry INTEGER PRIMARY KEY AUTOINCREMENT, leaderboard_id TEXT NOT "
      "NULL, "
      "account_id INTEGER NOT NULL, username TEXT NOT NULL, score INTEGER NOT NULL, posted TEXT NOT NULL)");
  AddBackendScript(
      routes, "leaderboards.php",
      {{"load", checks.Signed([this](const auto& request) { return Load(request); })},
       {"highscore", checks.Signed([this](const auto& request) { return HighScores(request); })},
       {"highscore_account", checks.Signed([this](const auto& request) { return HighScoreOfAccount(request); })},
       {"score", checks.SignedIn([this](const auto& request, const auto& user) { return PostScore(request, user); })}});
}

void LeaderboardsScript::AddLeaderboard(const std::string& id, const std::string& title,
                                        const std::string& description) {
  database_.Execute("INSERT OR REPLACE INTO backend_leaderboards (id, title, description) VALUES (?, ?, ?)",
                    {id, title, description});
}

nlohmann::json LeaderboardsScript::Load(const httplib::Request& request) {
  const auto rows = database_.Query("SELECT id, title, description FROM backend_leaderboards WHERE id = ?",
                                    {FieldValue(request, "IdLeaderboard")});
  if (rows.empty()) return OperationReply(false, "No such leaderboard");
  const nlohmann::json board{{"Id", rows[0][0]}, {"Title", rows[0][1]}, {"Description", rows[0][2]}};
  return OperationReply(true, board.dump());
}

std::vector<LeaderboardsScript::Entry> LeaderboardsScript::Ranked(const httplib::Request& request,
                                                                  const std::string& board) {
  std::vector<SqlValue> parameters{board, IntervalStart(IntegerField(request, "Interval").value_or(0))};
  std::string filter;
  std::stringstream ids(FieldValue(request, "IdUsers"));
  for (std::string id; std::getline(ids, id, ',');) {
    filter += filter.empty() ? " AND account_id IN (?" : ", ?";
    parameters.emplace_back(std::strtoll(id.c_str(), nullptr, 10));
  }
  if (!filter.empty()) filter += ")";
  const std::string where = " FROM backend_scores WHERE leaderboard_id = ? AND posted >= ?" + filter;
  const std::string per = FieldValue(request, "SumPlayer") == "1"     ? "SUM(score)"
                          : FieldValue(request, "GroupPlayer") == "1" ? "MAX(score)"
                                                                      : "";
  const std::string sql = per.empty()
                              ? "SELECT account_id, score AS value, entry" + where + " ORDER BY value DESC, entry"
                              : "SELECT account_id, " + per + " AS value, MIN(entry) AS first" + where +
                                    " GROUP BY account_id ORDER BY value DESC, first";
  std::vector<Entry> entries;
  for (const SqlRow& row : database_.Query(sql, parameters)) entries.push_back({std::stoll(row[0]), row[1]});
  return entries;
}

nlohmann::json LeaderboardsScript::HighScores(const httplib::Request& request) {
  const std::string board = FieldValue(request, "IdLeaderboard");
  const std::vector<Entry> entries = Ranked(request, board);
  const auto total = static_cast<std::int64_t>(entries.size());
  const std::int64_t limit =
      std::max<std::int64_t>(IntegerField(request, "Limit").value_or(std::max<std::int64_t>(total, 1)), 1);
  const std::int64_t page = std::max<std::int64_t>(IntegerField(request, "Page").value_or(1), 1);
  nlohmann::json results = nlohmann::json::array();
  for (std::int64_t i = (page - 1) * limit; i < std::min(total, page * limit); ++i) {
    const auto account = accounts_.FindById(entries[i].accountId);
    results.push_back({{"IdLeaderboard", board},
                       {"Rank", i + 1},
                       {"Score", entries[i].score},
                       {"User", account ? accounts_.Json(*account, false).dump() : "{}"}});
  }
  nlohmann::json reply{{"total", total}, {"pages", (total + limit - 1) / limit}, {"results", std::move(results)}};
  const std::optional<std::int64_t> uid = IntegerField(request, "UID");
  if (uid && accounts_.FindBySession(*uid, FieldValue(request, "UGUID"))) {
    const auto mine =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.accountId == *uid; });
    if (mine != entries.end()) reply["localScore"] = {{"Rank", mine - entries.begin() + 1}, {"Score", mine->score}};
  }
  return reply;
}

nlohmann::json LeaderboardsScript::HighScoreOfAccount(const httplib::Request& request) {
  const std::string board = FieldValue(request, "IdLeaderboard");
  const std::vector<Entry> entries = Ranked(request, board);
  const std::optional<std::int64_t> id = IntegerField(request, "Id");
  const auto found =
      std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.accountId == id; });
  if (found == entries.end()) return {{"IdLeaderboard", board}};
  const std::int64_t rank = found - entries.begin() + 1;
  const std::int64_t limit = std::max<std::int64_t>(IntegerField(request, "Limit").value_or(10), 1);
  return {{"IdLeaderboard", board}, {"Rank", rank}, {"Score", found->score}, {"Page", (rank - 1) / limit + 1}};
}

nlohmann::json LeaderboardsScript::PostScore(const httplib::Request& request, const BackendAccount& user) {
  const std::string board = FieldValue(request, "IdLeaderboard");
  if (board.empty()) return OperationReply(false, "IdLeaderboard is required");
  const std::optional<std::int64_t> score = IntegerField(request, "Score");
  if (!score) return OperationReply(false, "Score must be an integer");
  const std::string name = FieldValue(request, "Username");
  InsertScore(board, user.id, name.empty() ? user.username : name, *score);
  return OperationReply(true, "");
}

void LeaderboardsScript::AddScore(const std::string& board, const BackendAccount& account, std::int64_t score) {
  InsertScore(board, account.id, account.username, score);
}

void LeaderboardsScript::InsertScore(const std::string& board, std::int64_t accountId, const std::string& name,
                                     std::int64_t score) {
  database_.Execute("INSERT OR IGNORE INTO backend_leaderboards (id) VALUES (?)", {board});
  database_.Execute(
      "INSERT INTO backend_scores (leaderboard_id, account_id, username, score, posted) VALUES (?, ?, ?, ?, ?)",
      {board, accountId, name, score, BackendNow()});
}

}  // namespace peers
