/*
 * Carries a typed name and password to the platform and brings the answer back to the screen. The
 * reply goes through the virtual OnLoginResult, so a derived screen can add its own step after a
 * login. A failure leaves the typed text in place for another try.
 */
#include "game/accounts/demo/drennic_demo_scene.h"

#include "backend/drennic_manager.h"
#include "backend/records/drennic_demo_user.h"
#include "backend/records/drennic_server_info.h"
#include "backend/social/drennic_platform.h"
#include "engine/core/log.h"
#include "game/accounts/social_operations.h"

namespace Drennic {

using ::TextOf;
using SocialOperations::Clear;

void DrennicDemoScene::OnEnable() {
  DrennicDemoPanel::OnEnable();
  engine::Log::Info("Drennic Client Version: {}", DRENNIC_VERSION);
}

void DrennicDemoScene::UserLogin() {
  const std::string username = TextOf(loginUsername);
  const std::string password = TextOf(loginPassword);
  if (username.empty() || password.empty()) {
    SetLabel(loginError, "Enter your credentials");
    return;
  }
  SetLabel(loginError, SocialOperations::kLoading);
  DrennicManager::platform()->Authenticate<DrennicDemoUser>(
      username, password, [self = engine::Ref(*this)](bool success, const std::string& error) {
        // The Ref is tested first because the screen may be gone before the reply arrives.
        if (self) self->OnLoginResult(success, error);
      });
}

void DrennicDemoScene::UserLogout() { DrennicManager::platform()->Logout(nullptr); }

void DrennicDemoScene::OnLoginResult(bool success, const std::string& error) {
  SetLabel(loginError, {});
  if (!success) {
    SetLabel(loginError, "Login failed: " + error);
    return;
  }
  // The fields are emptied only on success, so the password does not stay in the form behind the
  // menu.
  Clear(loginUsername);
  Clear(loginPassword);
  if (panelMenu) OpenPanel(panelMenu);
}

}  // namespace Drennic
