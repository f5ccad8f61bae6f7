/*
 * Keeps achievement definitions and each account's progress in two tables and serves them through
 * two actions. Both actions are wrapped by the sign-in check, so the handlers receive an account
 * that has already been verified. Progress writes the rows that Load later joins to the
 * definitions. The registered actions capture this object, which therefore has to outlive them.
 */
#include "tools/peers/server/backend/achievements_script.h"

namespace peers {

AchievementsScript::AchievementsScript(PeerRoutes& routes, PeerDatabase& database, const BackendChecks& checks)
    : database_(database) {
  database_.Execute(
      "CREATE TABLE IF NOT EXISTS backend_achievements (id INTEGER PRIMARY KEY, title TEXT NOT NULL, "
      "description TEXT NOT NULL)");
  // The pair as primary key allows one row per account and achievement, which is what lets a new
  // report replace the old one.
  database_.Execute(
      "CREATE TABLE IF NOT EXISTS backend_achievement_progress (account_id INTEGER NOT NULL, achievement_id INTEGER "
      "NOT NULL, progress INTEGER NOT NULL, PRIMARY KEY (account_id, achievement_id))");
  AddBackendScript(routes, "achievements.php",
                   {{"load", checks.SignedIn([this](const auto&, const auto& user) { return Load(user); })},
                    {"progress", checks.SignedIn([this](const auto& request, const auto& user) {
                       return Progress(request, user);
                     })}});
}

void AchievementsScript::AddAchievement(std::int64_t id, const std::string& title, const std::string& description) {
  // Redefining an id changes its texts but keeps the players' progress, which lives in the other
  // table.
  database_.Execute("INSERT OR REPLACE INTO backend_achievements (id, title, description) VALUES (?, ?, ?)",
                    {id, title, description});
}

nlohmann::json AchievementsScript::Load(const BackendAccount& user) {
  nlohmann::json results = nlohmann::json::array();
  // The account condition belongs in the join: in a WHERE clause it would drop the achievements
  // this account has not started, which now appear with progress 0.
  for (const SqlRow& row : database_.Query(
           "SELECT a.id, a.title, a.description, COALESCE(p.progress, 0) FROM backend_achievements a "
           "LEFT JOIN backend_achievement_progress p ON p.achievement_id = a.id AND p.account_id = ? ORDER BY a.id",
           {user.id})) {
    // Columns are read as text, so the number is parsed here; 99 is unfinished, 100 finished.
    const bool finished = std::stoll(row[3]) >= 100;
    results.push_back({{"Id", row[0]},
                       {"Title", row[1]},
                       {"Description", row[2]},
                       {"Progress", row[3]},
                       {"Finished", finished ? 1 : 0}});
  }
  return {{"results", std::move(results)}};
}

nlohmann::json AchievementsScript::Progress(const httplib::Request& request, const BackendAccount& user) {
  const std::optional<std::int64_t> id = IntegerField(request, "IdAchievement");
  // The id is tested first, so the query never dereferences an absent one.
  if (!id || database_.Query("SELECT 1 FROM backend_achievements WHERE id = ?", {*id}).empty()) {
    return OperationReply(false, "No such achievement");
  }
  const std::optional<std::int64_t> progress = IntegerField(request, "Progress");
  if (!progress || *progress < 0 || *progress > 100) return OperationReply(false, "Progress must be 0 to 100");
  // The latest report wins even when it is lower: 40 after 70 leaves 40.
  database_.Execute(
      "INSERT OR REPLACE INTO backend_achievement_progress (account_id, achievement_id, progress) VALUES (?, ?, ?)",
      {user.id, *id, *progress});
  return OperationReply(true, "");
}

}  // namespace peers
