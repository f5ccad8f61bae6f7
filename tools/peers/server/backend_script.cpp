/*
 * Gives each backend script one POST route, which picks the handler by the "action" field and
 * sends its JSON back.
 */
#include "tools/peers/server/backend_script.h"

namespace peers {

void AddBackendScript(PeerRoutes& routes, std::string_view script, std::map<std::string, BackendAction> actions) {
  // The map is moved into the route's handler, which keeps the actions alive after this call.
  routes.Post(std::string(kBackendBase) + std::string(script),
              [actions = std::move(actions)](const httplib::Request& request, httplib::Response& response) {
                const std::string action = FieldValue(request, "action");
                const auto found = actions.find(action);
                ReplyJson(response,
                          found != actions.end()
                              ? found->second(request)
                              : OperationReply(false, action.empty() ? "Missing action" : "Unknown action: " + action));
              });
}

nlohmann::json OperationReply(bool success, std::string message) {
  return {{"success", success}, {"message", std::move(message)}};
}

// The payload is text inside JSON, so a client parses twice: the reply, then its "message".
nlohmann::json Accepted(const nlohmann::json& payload) { return OperationReply(true, payload.dump()); }

}  // namespace peers
