#pragma once

#include <string>

#include "backend/drennic_settings.h"
#include "tools/peers/server/backend/achievements_script.h"
#include "tools/peers/server/backend/backend_accounts.h"
#include "tools/peers/server/backend/backend_checks.h"
#include "tools/peers/server/backend/contacts_script.h"
#include "tools/peers/server/backend/groups_script.h"
#include "tools/peers/server/backend/leaderboards_script.h"
#include "tools/peers/server/backend/mail_script.h"
#include "tools/peers/server/backend/match_script.h"
#include "tools/peers/server/backend/outside_site_script.h"
#include "tools/peers/server/backend/user_files_script.h"
#include "tools/peers/server/backend/users_script.h"

namespace peers {

// The game backend's account, contact, leaderboard, achievement, mail, news, group, match,
// user-file and inventory scripts and the outside site's account bridge, on the shared database ("server.php" is
// ServerScript's).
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
  NewsScript& news() { return news_; }

 private:
  BackendAccounts accounts_;
  BackendChecks checks_;
  UsersScript users_;
  ContactsScript contacts_;
  LeaderboardsScript leaderboards_;
  AchievementsScript achievements_;
  GroupsScript groups_;
  MailScript mail_;
  NewsScript news_;
  MatchScript match_;
  UserFilesScript userFiles_;
  InventoryScript inventory_;
  OutsideSiteScript outsideSite_;
};

}  // namespace peers
