/*
 * Serves a JSON config, a leaderboard id and per-user points over GET, and stores posted time
 * steps. The config and the id live in memory under mutex_; points and steps live in database
 * tables and are reached without that mutex. The handlers capture this and the class holds the
 * database by reference, so both objects must outlive the last request.
 */
#include "tools/peers/server/rewards_service.h"

#include <array>

namespace peers {

RewardsService::RewardsService(PeerRoutes& routes, PeerDatabase& database)
    : database_(database),
      config_({{"Interval", 20},
               {"UpdateInterval", 60},
               {"Secondsvaluepoints", 10},
               {"MinInputEventsPerInterval", 5},
               {"EnableCachedOutput", false},
               {"Disabled", false}}) {
  // Rows from an earlier run survive if the tables already exist. The growing id gives TimeSteps
  // its order of insertion.
  database_.Execute(
      "CREATE TABLE IF NOT EXISTS reward_time_steps (id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT, "
      "interval TEXT, game_id TEXT, hardware_id TEXT)");
  database_.Execute("CREATE TABLE IF NOT EXISTS reward_points (user_id TEXT PRIMARY KEY, points INTEGER)");

  routes.Get(std::string(kConfigPath), [this](const auto&, auto& response) {
    const std::lock_guard lock(mutex_);
    ReplyJson(response, config_);
  });
  routes.Get(std::string(kLeaderboardPath), [this](const auto&, auto& response) {
    const std::lock_guard lock(mutex_);
    response.set_content(std::to_string(leaderboardId_), "text/plain");
  });
  routes.Get(std::string(kUserRewardsPath), [this](const httplib::Request& request, auto& response) {
    if (!request.has_param("userid")) return ReplyBadRequest(response, "userid is required");
    const auto rows =
        database_.Query("SELECT points FROM reward_points WHERE user_id = ?", {request.get_param_value("userid")});
    response.set_content(rows.empty() ? "0" : rows.front().front(), "text/plain");
  });
  routes.Post(std::string(kTimeStepPath),
              [this](const auto& request, auto& response) { AddTimeStep(request, response); });
}

void RewardsService::SetConfig(nlohmann::json config) {
  const std::lock_guard lock(mutex_);
  config_ = std::move(config);
}

void RewardsService::SetLeaderboardId(std::int64_t id) {
  const std::lock_guard lock(mutex_);
  leaderboardId_ = id;
}

// user_id is the primary key, so a second call replaces the row: 5 and then 8 leaves 8, not 13.
void RewardsService::SetUserRewards(const std::string& userId, std::int64_t points) {
  database_.Execute("INSERT OR REPLACE INTO reward_points (user_id, points) VALUES (?, ?)", {userId, points});
}

std::vector<TimeStep> RewardsService::TimeSteps() const {
  std::vector<TimeStep> steps;
  // The selected columns follow the member order of TimeStep, because each row is moved in by
  // position.
  for (auto& row :
       database_.Query("SELECT user_id, interval, game_id, hardware_id FROM reward_time_steps ORDER BY id")) {
    steps.push_back({std::move(row[0]), std::move(row[1]), std::move(row[2]), std::move(row[3])});
  }
  return steps;
}

void RewardsService::AddTimeStep(const httplib::Request& request, httplib::Response& response) {
  // This order must match the column list of the INSERT below, since the values are bound by
  // position.
  static constexpr std::array<const char*, 4> kFields{"userid", "interval", "gameid", "hardwareid"};
  std::vector<SqlValue> values;
  for (const char* field : kFields) {
    // The first missing field ends the request before anything is stored; a field that is present
    // but empty is accepted.
    if (!request.has_param(field)) return ReplyBadRequest(response, std::string(field) + " is required");
    values.emplace_back(request.get_param_value(field));
  }
  database_.Execute("INSERT INTO reward_time_steps (user_id, interval, game_id, hardware_id) VALUES (?, ?, ?, ?)",
                    values);
  response.set_content("OK", "text/plain");
}

}  // namespace peers
