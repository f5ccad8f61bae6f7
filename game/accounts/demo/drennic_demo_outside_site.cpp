/*
 * UserLogin checks the typed credentials and the address, then posts them as a form to the site.
 * OnSiteReply turns the answer into the local user and shows either the menu panel or an error.
 * This path does not use the base's Authenticate or OnLoginResult.
 */
#include "game/accounts/demo/drennic_demo_outside_site.h"

#include "backend/drennic_manager.h"
#include "backend/social/drennic_platform.h"
#include "backend/transport/backend_reply.h"
#include "engine/net/loopback_host.h"
#include "engine/text/casing.h"
#include "game/accounts/social_operations.h"

namespace Drennic {

using ::TextOf;

bool DrennicDemoOutsideSite::IsSecureEnough(std::string_view url) {
  const std::size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return false;
  const std::string scheme = engine::ToLower(url.substr(0, schemeEnd), engine::Culture::Invariant());
  if (scheme == "https") return true;
  if (scheme != "http") return false;
  std::string_view authority = url.substr(schemeEnd + 3);
  authority = authority.substr(0, authority.find_first_of("/?#"));
  authority = authority.substr(authority.find('@') == std::string_view::npos ? 0 : authority.find('@') + 1);
  const std::size_t portColon = authority.rfind(':');
  // An IPv6 host has colons of its own, so the last colon need not start a port. "[::1]:8080" and
  // "[::1]" both give "[::1]".
  const bool bracketed = authority.starts_with('[');
  std::string_view host = authority;
  if (bracketed) {
    host = authority.substr(0, authority.find(']') + 1);
  } else if (portColon != std::string_view::npos) {
    host = authority.substr(0, portColon);
  }
  return engine::IsLoopbackHost(host);
}

void DrennicDemoOutsideSite::UserLogin() {
  const std::string username = TextOf(loginUsername);
  const std::string password = TextOf(loginPassword);
  if (username.empty() || password.empty()) {
    SetLabel(loginError, "Enter your credentials");
    return;
  }
  DrennicManager& manager = DrennicManager::Initialized();
  const std::string url = manager.GetUrl(manager.settings.outsideSiteLoginPath);
  // Must come before the form is sent, since the form carries the password as typed.
  if (!IsSecureEnough(url)) {
    SetLabel(loginError, "Secure connection required");
    return;
  }
  SetLabel(loginError, SocialOperations::kLoading);
  engine::WebForm form;
  form.AddField("Username", username);
  form.AddField("Password", password);
  manager.CallWebservice(url, std::move(form),
                         [self = engine::Ref(*this)](const std::string& text, const std::string& error) {
                           if (self) self->OnSiteReply(text, error);
                         });
}

void DrennicDemoOutsideSite::OnSiteReply(const std::string& text, const std::string& transportError) {
  SetLabel(loginError, {});
  const OperationReply reply = ReadOperationReply(text, transportError);
  std::string error = reply.error;
  // The user is filled from the reply's account before it becomes the local user. The id label
  // shows the first linked platform, or nothing when there is none.
  if (const std::optional<JsonTable> account = AccountIn(reply)) {
    auto user = std::make_shared<User>(true);
    user->FromHashtable(*account);
    DrennicManager::platform()->SetLocalUser(user);
    SetLabel(textOutsideSiteUserId, user->platforms.empty() ? std::string() : user->platforms.front().platformId);
  } else if (reply.success) {
    // A reply that reports success but holds no readable account gets an error text of its own.
    error = kInvalidAccountInReply;
  }
  if (DrennicManager::isAuthenticated()) {
    if (panelMenu) OpenPanel(panelMenu);
  } else {
    SetLabel(loginError, error);
  }
}

}  // namespace Drennic
