#include "game/menus/purchase_credit_button.h"

#include <memory>

#include "backend/drennic_manager.h"
#include "backend/records/user.h"
#include "engine/core/find.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/net/http_client.h"
#include "engine/services/in_app_browser.h"
#include "game/managers/player_manager.h"
#include "game/managers/user_manager.h"
#include "game/player_info.h"
#include "game/settings/game_settings.h"

namespace SolvaneGames {

void PurchaseCreditButton::Awake() {
  _playerManager = engine::FindObjectOfType<Managers::PlayerManager>();
  _userManager = engine::FindObjectOfType<UserManager>();
  if (!_button) _button = GetComponent<engine::Button>();
}

void PurchaseCreditButton::OnEnable() {
  if (_detectClickEvent && _button) _button->onClick.AddListener(*this, &PurchaseCreditButton::OnButtonClicked);
}

void PurchaseCreditButton::OnDisable() {
  if (_detectClickEvent && _button) _button->onClick.RemoveListener(*this, &PurchaseCreditButton::OnButtonClicked);
}

engine::Ref<PlayerInfo> PurchaseCreditButton::Profile() const {
  return _playerManager ? _playerManager->playerInfo : engine::Ref<PlayerInfo>();
}

std::optional<std::string> PurchaseCreditButton::_userId() const {
  const engine::Ref<PlayerInfo> profile = Profile();
  if (!profile || !profile->user) return std::nullopt;
  return profile->user->IdText();
}

void PurchaseCreditNative::OpenGateway() {
  const std::string& gateway = Settings::GameSettings::Purchases::gatewayAddress.get();
  const engine::Ref<PlayerInfo> profile = Profile();
  const std::shared_ptr<Drennic::User> user = profile ? profile->user : nullptr;
  const bool ownAccount =
      user && user->authenticated && user->id > 0 && _userManager && !_userManager->IsGuestName(user->userName);
  if (gateway.empty() || _urlParameters.empty() || !ownAccount) {
    engine::Log::Warning("Purchase page unavailable");
    return;
  }
  engine::InAppBrowser::Open("https://" + gateway + "/?" + _urlParameters.front() + "=" + user->IdText(),
                             {.backgroundColor = "#000", .hideTopBar = true});
}

void PurchaseCreditNative::UpdateCredits() {
  if (ie_OnUserReload.IsRunning()) {
    engine::Log::Error("Cannot begin a user reload while one is already pending.");
    return;
  }
  // A reload that ends before its first wait is not pending.
  const engine::RoutineHandle started = StartRoutine(ReloadUser());
  if (started.IsRunning()) ie_OnUserReload = started;
}

engine::Routine PurchaseCreditNative::ReloadUser() {
  // The gateway books on the backend record while the game plays on, so saving the balance held
  // here first would write over the purchase. What the player won or spent since the last save
  // is carried over onto the balance the reload reads instead.
  const engine::Ref<PlayerInfo> profile = Profile();
  const std::optional<std::int32_t> unsaved = profile ? profile->UnsavedCredits() : std::nullopt;
  if (!unsaved || !_userManager) {
    engine::Log::Error("Cannot reload the user: the profile could not be saved.");
    EndReload();
    co_return;
  }

  _userManager->isRefreshingUser = true;
  _userManager->UserLogout();
  while (Drennic::DrennicManager::isAuthenticated()) co_await engine::NextFrame();
  // The sign-out is done here before the backend has heard it; a new sign-in sent meanwhile could
  // reach the backend first and have its session ended by the old one's sign-out.
  const float deadline = engine::Time::unscaledTime() + kReloadLoginSeconds;
  while (engine::HttpClient::Current().pendingCount() > 0 && engine::Time::unscaledTime() < deadline) {
    co_await engine::NextFrame();
  }

  reloadLoginFailure_.reset();
  _userManager->eventUserLoginFail.Add(*this, &PurchaseCreditNative::OnReloadLoginFail);
  _userManager->UserLogin();
  while (!Drennic::DrennicManager::isAuthenticated() && !reloadLoginFailure_ &&
         engine::Time::unscaledTime() < deadline) {
    co_await engine::NextFrame();
  }
  if (_userManager) _userManager->eventUserLoginFail.Remove(*this, &PurchaseCreditNative::OnReloadLoginFail);

  if (!Drennic::DrennicManager::isAuthenticated()) {
    engine::Log::Error("User reload failed: {}", reloadLoginFailure_.value_or("time-out"));
    EndReload();
    // Nobody waits for the login any more: a late reply must not sign the player in again.
    if (const engine::Ref<Drennic::DrennicManager> backend = Drennic::DrennicManager::instance()) {
      backend->CancelRequest();
    }
    // Signed out, with nothing left to save: back to the login.
    if (_userManager) _userManager->LogoutUser();
    co_return;
  }
  if (profile) {
    profile->LoadPlayerData();
    if (*unsaved != 0) {
      profile->AddCredits(*unsaved);
      const bool saving = profile->SavePlayerCredits();
      while (saving && profile && profile->lastSaveSuccess == -1) co_await engine::NextFrame();
    }
  }
  EndReload();
}

void PurchaseCreditNative::EndReload() {
  if (_userManager) _userManager->isRefreshingUser = false;
  ie_OnUserReload = {};
}

void PurchaseCreditNative::CloseBrowser() {
  engine::InAppBrowser::Close();
  _playerManager = engine::FindObjectOfType<Managers::PlayerManager>();
  if (const engine::Ref<PlayerInfo> profile = Profile()) profile->LoadPlayerData();
}

}  // namespace SolvaneGames
