/*
 * Answers the POST route of one login form behind the signature check: the typed password is
 * digested, the account looked up, linked to the platform, given a fresh session and sent back
 * with it.
 */
#include "tools/peers/server/backend/outside_site_script.h"

#include "backend/drennic_settings.h"
#include "tools/peers/server/backend/backend_digest.h"

namespace peers {

OutsideSiteScript::OutsideSiteScript(PeerRoutes& routes, BackendAccounts& accounts, const BackendChecks& checks)
    : accounts_(accounts) {
  routes.Post(Path(), [action = checks.Signed([this](const httplib::Request& request) { return Login(request); })](
                          const httplib::Request& request, httplib::Response& response) {
    ReplyJson(response, action(request));
  });
}

std::string OutsideSiteScript::Path() {
  return std::string(kBackendBase) + Drennic::DrennicSettings{}.outsideSiteLoginPath;
}

nlohmann::json OutsideSiteScript::Login(const httplib::Request& request) {
  const auto account =
      accounts_.FindByCredentials(FieldValue(request, "Username"), PasswordDigest(FieldValue(request, "Password")));
  if (!account) return OperationReply(false, "Wrong user name or password");
  // The platform id is built from the account id, so account 7 is always linked as "site-7" and a
  // repeated login links the same pair again.
  accounts_.LinkPlatform(account->id, kPlatformKey, kPlatformKey + std::string("-") + std::to_string(account->id));
  const auto signedIn = accounts_.OpenSession(account->id);
  if (!signedIn) return NoSuchUser();
  return Accepted(accounts_.Json(*signedIn, true));
}

}  // namespace peers
