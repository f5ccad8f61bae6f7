/*
 * Keeps score boards in SQL tables and ranks them by value, the earlier entry first on a tie. A
 * new score goes through InsertScore, whose insert fires triggers that update the per-player and
 * per-board rows. For reading, RankingOf turns a request's filters into a subselect with the
 * columns account_id, value and tie, plus its parameters; Total, Page and PlaceOf wrap that same
 * subselect, so ranks and pages follow one order. Placeholders are matched by position, so the SQL
 * text and its parameters must change together.
 */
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
    // The first 8 characters are "YYYY-MM-", so the day and time give way to the first of the
    // month at midnight; today keeps 11, through the space after the day. The layout must stay
    // that of the posted column, because times are compared as text.
    case 1:
      return now.substr(0, 8) + "01 00:00:00";
    case 2:
      return BackendNow(kSecondsPerWeek);
    case 3:
      return now.substr(0, 11) + "00:00:00";
    // Unknown intervals count as total. RankingOf takes the empty string as no time limit.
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
  // A page is read without loading the board: scores come in rank order from an index, and each
  // player's best, sum and first post, and each board's counts, are kept in step with every post
  // by triggers, in the statement that inserts the score.
  database_.Execute(
      "CREATE INDEX IF NOT EXISTS backend_scores_ranked ON backend_scores (leaderboard_id, score DESC, entry)");
  // Puts an account's best and earliest row on a board first, the row PlaceOf looks for.
  database_.Execute(
      "CREATE INDEX IF NOT EXISTS backend_scores_of_account ON backend_scores (leaderboard_id, account_id, score "
      "DESC, entry)");
  // first_entry is set once, by the player's first post, and breaks ties between players; later
  // posts change only best and summed.
  database_.Execute(
      "CREATE TABLE IF NOT EXISTS backend_score_players (leaderboard_id TEXT NOT NULL, account_id INTEGER NOT NULL, "
      "best INTEGER NOT NULL, summed INTEGER NOT NULL, first_entry INTEGER NOT NULL, PRIMARY KEY (leaderboard_id, "
      "account_id))");
  database_.Execute(
      "CREATE INDEX IF NOT EXISTS backend_score_players_best ON backend_score_players (leaderboard_id, best DESC, "
      "first_entry)");
  database_.Execute(
      "CREATE INDEX IF NOT EXISTS backend_score_players_summed ON backend_score_players (leaderboard_id, summed DESC, "
      "first_entry)");
  database_.Execute(
      "CREATE TABLE IF NOT EXISTS backend_score_counts (leaderboard_id TEXT PRIMARY KEY, scores INTEGER NOT NULL, "
      "players INTEGER NOT NULL)");
  // The counts row must be written before the player's row: inserting a new player fires the
  // trigger below, which updates that counts row and would find none on a board's first score.
  // Scores of 50 and then 70 by one player leave scores 2, players 1, best 70 and summed 120.
  database_.Execute(
      "CREATE TRIGGER IF NOT EXISTS backend_scores_counted AFTER INSERT ON backend_scores BEGIN "
      "INSERT INTO backend_score_counts (leaderboard_id, scores, players) VALUES (NEW.leaderboard_id, 1, 0) "
      "ON CONFLICT (leaderboard_id) DO UPDATE SET scores = scores + 1; "
      "INSERT INTO backend_score_players (leaderboard_id, account_id, best, summed, first_entry) "
      "VALUES (NEW.leaderboard_id, NEW.account_id, NEW.score, NEW.score, NEW.entry) "
      "ON CONFLICT (leaderboard_id, account_id) DO UPDATE SET best = MAX(best, excluded.best), "
      "summed = summed + excluded.summed; "
      "END");
  // Only a player's first score inserts a row here; the later ones update it.
  database_.Execute(
      "CREATE TRIGGER IF NOT EXISTS backend_score_players_counted AFTER INSERT ON backend_score_players BEGIN "
      "UPDATE backend_score_counts SET players = players + 1 WHERE leaderboard_id = NEW.leaderboard_id; END");
  AddBackendScript(
      routes, "leaderboards.php",
      {{"load", checks.Signed([this](const auto& request) { return Load(request); })},
       {"highscore", checks.Signed([this](const auto& request) { return HighScores(request); })},
       {"highscore_account", checks.Signed([this](const auto& request) { return HighScoreOfAccount(request); })},
       {"score", checks.SignedIn([this](const auto& request, const auto& user) { return PostScore(request, user); })}});
}

// Replaces the title and description of an existing id. Its scores stay, as they live in other
// tables under the same id.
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

// Chooses between two sources with the same columns: the tables kept by the triggers for an
// unfiltered board, and the raw scores once a time or a list of users narrows it, since the kept
// sums and bests cover all posts.
LeaderboardsScript::Ranking LeaderboardsScript::RankingOf(const httplib::Request& request, const std::string& board) {
  const std::string since = IntervalStart(IntegerField(request, "Interval").value_or(0));
  std::vector<SqlValue> ids;
  std::stringstream listed(FieldValue(request, "IdUsers"));
  // A piece that is not a number becomes 0 instead of being refused, so it still narrows the
  // ranking.
  for (std::string id; std::getline(listed, id, ',');) ids.emplace_back(std::strtoll(id.c_str(), nullptr, 10));
  const bool sum = FieldValue(request, "SumPlayer") == "1";
  // A sum only makes sense per player, so "SumPlayer" groups even without "GroupPlayer", and it
  // wins when both are set.
  const bool perPlayer = sum || FieldValue(request, "GroupPlayer") == "1";

  Ranking ranking;
  if (since.empty() && ids.empty()) {
    // The whole board: read through the indexes, counted without a count.
    ranking.from = perPlayer ? std::string("(SELECT account_id, ") + (sum ? "summed" : "best") +
                                   " AS value, first_entry AS tie FROM backend_score_players WHERE leaderboard_id = ?)"
                             : "(SELECT account_id, score AS value, entry AS tie FROM backend_scores WHERE "
                               "leaderboard_id = ?)";
    ranking.parameters = {board};
    const auto counts = database_.Query(std::string("SELECT ") + (perPlayer ? "players" : "scores") +
                                            " FROM backend_score_counts WHERE leaderboard_id = ?",
                                        {board});
    // A board without scores has no counts row yet, which means a total of 0.
    ranking.total = counts.empty() ? 0 : std::stoll(counts[0][0]);
    return ranking;
  }
  // With only users given, since is empty; every text sorts at or after the empty string, so the
  // time condition then lets all posts through.
  std::string where = " FROM backend_scores WHERE leaderboard_id = ? AND posted >= ?";
  ranking.parameters = {board, since};
  // Three ids give " AND account_id IN (?, ?, ?" and the line below closes the bracket; no ids add
  // nothing, as an empty list must not filter.
  for (std::size_t i = 0; i < ids.size(); ++i) where += i == 0 ? " AND account_id IN (?" : ", ?";
  if (!ids.empty()) where += ")";
  ranking.parameters.insert(ranking.parameters.end(), ids.begin(), ids.end());
  // The tie is a player's first counted entry, not the one that reached the best. If A posts 50
  // (entry 1) and 90 (entry 5) and B posts 90 (entry 3), A ranks first, because 1 is less than 3.
  ranking.from = perPlayer ? std::string("(SELECT account_id, ") + (sum ? "SUM(score)" : "MAX(score)") +
                                 " AS value, MIN(entry) AS tie" + where + " GROUP BY account_id)"
                           : "(SELECT account_id, score AS value, entry AS tie" + where + ")";
  return ranking;
}

// Filtered rankings carry no total and are counted by a query here.
std::int64_t LeaderboardsScript::Total(const Ranking& ranking) {
  if (ranking.total) return *ranking.total;
  return std::stoll(database_.Query("SELECT COUNT(*) FROM " + ranking.from, ranking.parameters)[0][0]);
}

std::vector<LeaderboardsScript::Entry> LeaderboardsScript::Page(const Ranking& ranking, std::int64_t offset,
                                                                std::int64_t limit) {
  std::vector<SqlValue> parameters = ranking.parameters;
  // Limit and offset go last because their placeholders follow those inside the subselect.
  parameters.insert(parameters.end(), {limit, offset});
  std::vector<Entry> entries;
  for (const SqlRow& row :
       database_.Query("SELECT account_id, value FROM " + ranking.from + " ORDER BY value DESC, tie LIMIT ? OFFSET ?",
                       parameters)) {
    entries.push_back({std::stoll(row[0]), row[1]});
  }
  return entries;
}

// A rank is the number of rows ahead plus one. With the rows 90 (tie 1), 80 (tie 2) and 80 (tie
// 5), the last has two ahead and gets rank 3. This must use the same order as Page, value
// descending and then tie, or a player's rank would differ from the one on the page.
std::optional<LeaderboardsScript::Placed> LeaderboardsScript::PlaceOf(const Ranking& ranking,
                                                                      std::optional<std::int64_t> accountId) {
  if (!accountId) return std::nullopt;
  std::vector<SqlValue> parameters = ranking.parameters;
  parameters.emplace_back(*accountId);
  // Without grouping an account may have many rows; its best and earliest one stands for it.
  const auto own = database_.Query(
      "SELECT value, tie FROM " + ranking.from + " WHERE account_id = ? ORDER BY value DESC, tie LIMIT 1", parameters);
  if (own.empty()) return std::nullopt;
  const std::int64_t value = std::stoll(own[0][0]);
  std::vector<SqlValue> before = ranking.parameters;
  before.insert(before.end(), {value, value, std::stoll(own[0][1])});
  const auto ahead =
      database_.Query("SELECT COUNT(*) FROM " + ranking.from + " WHERE value > ? OR (value = ? AND tie < ?)", before);
  return Placed{std::stoll(ahead[0][0]) + 1, own[0][0]};
}

nlohmann::json LeaderboardsScript::HighScores(const httplib::Request& request) {
  const std::string board = FieldValue(request, "IdLeaderboard");
  const Ranking ranking = RankingOf(request, board);
  const std::int64_t total = Total(ranking);
  // Without a readable "Limit" the whole ranking is one page. The floor of 1 keeps the divisions
  // below from dividing by zero when the board is empty or the client sends 0.
  const std::int64_t limit =
      std::max<std::int64_t>(IntegerField(request, "Limit").value_or(std::max<std::int64_t>(total, 1)), 1);
  const std::int64_t page = std::max<std::int64_t>(IntegerField(request, "Page").value_or(1), 1);
  nlohmann::json results = nlohmann::json::array();
  // Pages past the last are empty; checked first, so that the offset cannot overflow.
  if (page - 1 < total / limit + 1) {
    // The test above keeps the offset within the total: with 25 entries and a limit of 10, page 3
    // starts at 20 and page 4 is not read.
    const std::int64_t offset = (page - 1) * limit;
    std::int64_t rank = offset;
    for (const Entry& entry : Page(ranking, offset, limit)) {
      const auto account = accounts_.FindById(entry.accountId);
      // The user is sent as JSON text, "{}" when the account is gone, so the entry keeps its place
      // and the ranks stay whole.
      results.push_back({{"IdLeaderboard", board},
                         {"Rank", ++rank},
                         {"Score", entry.score},
                         {"User", account ? accounts_.Json(*account, false).dump() : "{}"}});
    }
  }
  // Rounds up without an extra page on exact multiples: 20 entries at 10 a page give 2 pages, 21
  // give 3.
  nlohmann::json reply{
      {"total", total}, {"pages", total == 0 ? 0 : (total - 1) / limit + 1}, {"results", std::move(results)}};
  const std::optional<std::int64_t> uid = IntegerField(request, "UID");
  // The action needs no signed-in user, so the session is checked here, and only a valid one adds
  // "localScore". That place is taken within the same filters, so a caller they leave out gets
  // none.
  if (uid && accounts_.FindBySession(*uid, FieldValue(request, "UGUID"))) {
    if (const auto mine = PlaceOf(ranking, uid)) reply["localScore"] = {{"Rank", mine->rank}, {"Score", mine->score}};
  }
  return reply;
}

nlohmann::json LeaderboardsScript::HighScoreOfAccount(const httplib::Request& request) {
  const std::string board = FieldValue(request, "IdLeaderboard");
  const std::optional<Placed> found = PlaceOf(RankingOf(request, board), IntegerField(request, "Id"));
  // An account without a score in this ranking gets a reply with the board alone, not an error.
  if (!found) return {{"IdLeaderboard", board}};
  // "Page" matches a HighScores page only when both requests use the same limit and filters. Rank
  // 23 at 10 a page is (23 - 1) / 10 + 1 = 3.
  const std::int64_t limit = std::max<std::int64_t>(IntegerField(request, "Limit").value_or(10), 1);
  return {{"IdLeaderboard", board},
          {"Rank", found->rank},
          {"Score", found->score},
          {"Page", (found->rank - 1) / limit + 1}};
}

nlohmann::json LeaderboardsScript::PostScore(const httplib::Request& request, const BackendAccount& user) {
  const std::string board = FieldValue(request, "IdLeaderboard");
  if (board.empty()) return OperationReply(false, "IdLeaderboard is required");
  const std::optional<std::int64_t> score = IntegerField(request, "Score");
  if (!score) return OperationReply(false, "Score must be an integer");
  const std::string name = FieldValue(request, "Username");
  // The name sent is only stored with the score; the entry is tied to the signed-in account's id,
  // by which HighScores looks up the user to show.
  InsertScore(board, user.id, name.empty() ? user.username : name, *score);
  return OperationReply(true, "");
}

void LeaderboardsScript::AddScore(const std::string& board, const BackendAccount& account, std::int64_t score) {
  InsertScore(board, account.id, account.username, score);
}

void LeaderboardsScript::InsertScore(const std::string& board, std::int64_t accountId, const std::string& name,
                                     std::int64_t score) {
  // A first score creates its board with an empty title and description; a board that exists keeps
  // its own.
  database_.Execute("INSERT OR IGNORE INTO backend_leaderboards (id) VALUES (?)", {board});
  database_.Execute(
      "INSERT INTO backend_scores (leaderboard_id, account_id, username, score, posted) VALUES (?, ?, ?, ?, ?)",
      {board, accountId, name, score, BackendNow()});
}

}  // namespace peers
