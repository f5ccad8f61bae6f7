#pragma once

#include <string>

#include "backend/drennic_settings.h"
#include "tools/peers/server/backend/achievements_script.h"
#include "tools/peers/server/backend/backend_accounts.h"
#include "tools/peers/server/backend/backend_checks.h"
#include "tools/peers/server/backend/contacts_script.h"
#include "tools/peers/server/backend/leaderboards_script.h"
#include "tools/peers/server/backend/users_script.h"

namespace peers {

// The game backend's account, contact, leaderboard and achievement scripts on the shared
// database ("server.php" is ServerScript's).
class BackendService {
 public:
  BackendService(PeerRoutes& routes, PeerDatabase& database);

  // Takes the deployment's signing key and creates its shared guest account, from the same
  // settings the client boots with.
  void Configure(const Drennic::DrennicSettings& settings);

  BackendAccounts& accounts() { return accounts_; }
  const BackendChecks& checks() const { return checks_; }
  LeaderboardsScript& leaderboards() { return leaderboards_; }
  AchievementsScript& achievements() { return achievements_; }

 private:
  BackendAccounts accounts_;
  BackendChecks checks_;
  UsersScript users_;
  ContactsScript contacts_;
  LeaderboardsScript leaderboards_;
  AchievementsScript achievements_;
};

}  // namespace peers
