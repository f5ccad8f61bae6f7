#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "tools/peers/server/peer_server.h"

namespace peers {

inline constexpr std::string_view kBackendBase = "/backend/";

using BackendAction = std::function<nlohmann::json(const httplib::Request&)>;

// Registers a backend script (such as "server.php") that posts dispatch by their "action"
// field; a missing or unknown action gets the standard failure reply.
void AddBackendScript(PeerRoutes& routes, std::string_view script, std::map<std::string, BackendAction> actions);

// The operation reply: {"success": ..., "message": ...}.
nlohmann::json OperationReply(bool success, std::string message);
// A success whose "message" carries the payload as JSON text.
nlohmann::json Accepted(const nlohmann::json& payload);

}  // namespace peers
