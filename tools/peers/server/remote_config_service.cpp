/*
 * Answers GET requests on kPath with the stored JSON document, which SetDocument replaces whole
 * under the mutex that the handler holds while replying.
 */
#include "tools/peers/server/remote_config_service.h"

#include <string>

namespace peers {

RemoteConfigService::RemoteConfigService(PeerRoutes& routes) {
  routes.Get(std::string(kPath), [this](const auto&, auto& response) {
    const std::lock_guard lock(mutex_);
    ReplyJson(response, document_);
  });
}

void RemoteConfigService::SetDocument(nlohmann::json document) {
  const std::lock_guard lock(mutex_);
  document_ = std::move(document);
}

}  // namespace peers
