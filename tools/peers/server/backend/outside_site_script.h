#pragma once

#include <string>

#include "tools/peers/server/backend/backend_accounts.h"
#include "tools/peers/server/backend/backend_checks.h"
#include "tools/peers/server/peer_server.h"

namespace peers {

// The outside site's account bridge at the settings' path: a bare form (no "action") with
// "Username" and the password as typed; the site signs its own account in and links it as the
// platform kPlatformKey.
class OutsideSiteScript {
 public:
  static constexpr const char* kPlatformKey = "site";

  OutsideSiteScript(PeerRoutes& routes, BackendAccounts& accounts, const BackendChecks& checks);

  // Where the bridge listens: under the backend root, at the settings' default path.
  static std::string Path();

 private:
  nlohmann::json Login(const httplib::Request& request);

  BackendAccounts& accounts_;
};

}  // namespace peers
