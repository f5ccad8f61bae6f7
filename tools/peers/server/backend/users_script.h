#pragma once

#include <string_view>

#include "tools/peers/server/backend/backend_accounts.h"
#include "tools/peers/server/backend/backend_checks.h"
#include "tools/peers/server/peer_server.h"

namespace peers {

// The backend's "users.php": sign-in and sign-out, registration, saves, passwords, loads,
// platform links, the search and the random pick.
class UsersScript {
 public:
  static constexpr std::string_view kPath = "/backend/users.php";

  UsersScript(PeerRoutes& routes, BackendAccounts& accounts, const BackendChecks& checks);

 private:
  nlohmann::json Login(const httplib::Request& request);
  nlohmann::json Create(const httplib::Request& request);
  nlohmann::json Update(const httplib::Request& request, const BackendAccount& user);
  nlohmann::json Delete(const httplib::Request& request);
  nlohmann::json Load(const httplib::Request& request);
  nlohmann::json Exists(const httplib::Request& request);
  nlohmann::json ResetPassword(const httplib::Request& request);
  nlohmann::json ChangePassword(const httplib::Request& request);
  nlohmann::json LinkAccount(const httplib::Request& request);
  nlohmann::json LinkPlatform(const httplib::Request& request, const BackendAccount& user);
  nlohmann::json LoginPlatform(const httplib::Request& request);
  nlohmann::json Search(const httplib::Request& request);
  nlohmann::json Random(const httplib::Request& request);
  nlohmann::json Logout(const httplib::Request& request);

  // The reply of a sign-in: a new session on the account, the account with its token.
  nlohmann::json SignIn(const BackendAccount& account);

  BackendAccounts& accounts_;
  const BackendChecks& checks_;
};

}  // namespace peers
