#pragma once

#include <mutex>
#include <nlohmann/json.hpp>
#include <string_view>

#include "tools/peers/server/peer_server.h"

namespace peers {

// Serves the remote configuration: one JSON object of key to value, empty until set.
class RemoteConfigService {
 public:
  static constexpr std::string_view kPath = "/remote-config";

  explicit RemoteConfigService(PeerRoutes& routes);

  void SetDocument(nlohmann::json document);

 private:
  std::mutex mutex_;
  nlohmann::json document_ = nlohmann::json::object();
};

}  // namespace peers
