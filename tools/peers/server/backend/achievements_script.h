#pragma once

#include <string>
#include <string_view>

#include "tools/peers/server/backend/backend_checks.h"
#include "tools/peers/server/peer_server.h"

namespace peers {

// The backend's "achievements.php": the defined achievements with the signed-in account's
// progress in percent, and progress reports.
class AchievementsScript {
 public:
  static constexpr std::string_view kPath = "/backend/achievements.php";

  AchievementsScript(PeerRoutes& routes, PeerDatabase& database, const BackendChecks& checks);

  void AddAchievement(std::int64_t id, const std::string& title, const std::string& description);

 private:
  nlohmann::json Load(const BackendAccount& user);
  nlohmann::json Progress(const httplib::Request& request, const BackendAccount& user);

  PeerDatabase& database_;
};

}  // namespace peers
