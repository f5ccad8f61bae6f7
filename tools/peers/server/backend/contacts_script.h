#pragma once

#include <string_view>

#include "tools/peers/server/backend/backend_accounts.h"
#include "tools/peers/server/backend/backend_checks.h"
#include "tools/peers/server/peer_server.h"

namespace peers {

// The backend's "contacts.php": the signed-in account's friends (0), friend requests (1) and
// ignored accounts (2).
class ContactsScript {
 public:
  static constexpr std::string_view kPath = "/backend/contacts.php";

  ContactsScript(PeerRoutes& routes, PeerDatabase& database, BackendAccounts& accounts, const BackendChecks& checks);

 private:
  // The other account named by "Id" or "Username".
  std::optional<BackendAccount> Other(const httplib::Request& request);

  PeerDatabase& database_;
  BackendAccounts& accounts_;
};

}  // namespace peers
