/*
 * Builds the backend's scripts around one account store and one set of checks, then applies the
 * deployment's settings in a separate step. The header's member order decides construction order,
 * so accounts_ and checks_ must stay declared before the scripts that take them, and groups_
 * before mail_.
 */
#include "tools/peers/server/backend/backend_service.h"

#include "tools/peers/server/backend/backend_digest.h"

namespace peers {

BackendService::BackendService(PeerRoutes& routes, PeerDatabase& database)
    : accounts_(database),
      checks_(accounts_),
      users_(routes, accounts_, checks_),
      contacts_(routes, database, accounts_, checks_),
      leaderboards_(routes, database, accounts_, checks_),
      achievements_(routes, database, checks_),
      groups_(routes, database, accounts_, checks_),
      mail_(routes, database, accounts_, groups_, checks_),
      news_(routes, database, checks_),
      match_(routes, database, accounts_, checks_),
      userFiles_(routes, database, checks_),
      inventory_(routes, database, checks_),
      outsideSite_(routes, accounts_, checks_) {}

void BackendService::Configure(const Drennic::DrennicSettings& settings) {
  checks_.SetSecretKey(settings.secretKey);
  // A guest name already taken is left as it stands, so configuring again does not create a second
  // account.
  if (!settings.guestUsername.empty() && !accounts_.FindByName(settings.guestUsername)) {
    accounts_.Create(settings.guestUsername, PasswordDigest(settings.guestPassword), "", nlohmann::json::object());
  }
}

}  // namespace peers
