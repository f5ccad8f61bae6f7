#pragma once

#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "tools/peers/server/backend/backend_checks.h"
#include "tools/peers/server/peer_server.h"

namespace peers {

// The backend's "server.php": "info" answers the server information record, "ping" succeeds;
// both signed like every backend request.
class ServerScript {
 public:
  static constexpr std::string_view kPath = "/backend/server.php";

  ServerScript(PeerRoutes& routes, const BackendChecks& checks);

  void SetVersion(std::string version);
  void SetSettings(nlohmann::json settings);
  // A fixed "Time" in place of the peer's local clock.
  void SetTime(std::string time);

 private:
  nlohmann::json Info();

  std::mutex mutex_;
  std::string version_ = "2.1.8";
  nlohmann::json settings_ = nlohmann::json::object();
  std::optional<std::string> time_;
};

}  // namespace peers
