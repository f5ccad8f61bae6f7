#pragma once

#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "tools/peers/server/peer_database.h"
#include "tools/peers/server/peer_server.h"

namespace peers {

struct TimeStep {
  std::string userId;
  std::string interval;
  std::string gameId;
  std::string hardwareId;

  bool operator==(const TimeStep&) const = default;
};

// The rewards service: its configuration, the current leaderboard id, a user's reward points
// and the play time steps that clients report, which it keeps in the shared database.
class RewardsService {
 public:
  static constexpr std::string_view kBase = "/rewards/";
  static constexpr std::string_view kConfigPath = "/rewards/api/v1/getconfig";
  static constexpr std::string_view kLeaderboardPath = "/rewards/api/v1/getcurrentleaderboardid";
  static constexpr std::string_view kUserRewardsPath = "/rewards/api/v1/getuserrewards";
  static constexpr std::string_view kTimeStepPath = "/rewards/api/v1/newtimestep";

  RewardsService(PeerRoutes& routes, PeerDatabase& database);

  void SetConfig(nlohmann::json config);
  void SetLeaderboardId(std::int64_t id);
  void SetUserRewards(const std::string& userId, std::int64_t points);
  std::vector<TimeStep> TimeSteps() const;

 private:
  void AddTimeStep(const httplib::Request& request, httplib::Response& response);

  PeerDatabase& database_;
  mutable std::mutex mutex_;
  nlohmann::json config_;
  std::int64_t leaderboardId_ = 1;
};

}  // namespace peers
