#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"

class UserManager;

namespace SolvaneGames {

class PlayerInfo;
namespace Managers {
class PlayerManager;
}

// The credit purchase button. Credits are bought on the gateway's web page, which books them on
// the backend account; the game sees them only once it reads the account from the backend again.
class PurchaseCreditButton : public engine::Behaviour {
  ENGINE_COMPONENT(PurchaseCreditButton)

 public:
  // Its own when not set.
  engine::Ref<engine::Button> _button;
  // On: the button's click opens the page while this component is enabled. Off: the scene binds it.
  bool _detectClickEvent = false;
  // The page's query parameters; only the first is used.
  std::vector<std::string> _urlParameters;
  engine::Ref<Managers::PlayerManager> _playerManager;
  engine::Ref<UserManager> _userManager;
  // The reload under way; none while no reload runs.
  engine::RoutineHandle ie_OnUserReload;

  // The backend id of the profile's account, as decimal text; none without one.
  std::optional<std::string> _userId() const;

  virtual void OpenGateway() {}
  // Runs before the first frame; nothing to prepare in either variant.
  virtual void OnStartup() {}

  void Awake() override;
  void Start() override { OnStartup(); }
  void OnEnable() override;
  void OnDisable() override;

 protected:
  engine::Ref<PlayerInfo> Profile() const;

 private:
  void OnButtonClicked() { OpenGateway(); }
};

// The working variant.
class PurchaseCreditNative : public PurchaseCreditButton {
  ENGINE_COMPONENT(PurchaseCreditNative)

 public:
  static constexpr float kReloadLoginSeconds = 10.0f;

  // Opens "https://<gateway address>/?<first parameter>=<account id>" in the in-app browser on a
  // black background without its top bar; nothing is escaped. Without a gateway address, a
  // parameter name or a signed-in account of its own (the guest has none), nothing opens and a
  // warning says so.
  void OpenGateway() override;
  // Logs the backend user out and in again with the credentials the login manager holds,
  // reloads the profile from the fresh record (with what was booked on the backend meanwhile)
  // and adds what the balance gained or lost here since its last save, then saves that. One
  // reload at a time. A profile that cannot be saved stops before the logout; a login that
  // fails or takes longer than kReloadLoginSeconds of real time signs the player out, and its
  // reply, should it still come, is dropped.
  void UpdateCredits();
  // Closes the browser and re-reads the profile from the record in memory.
  void CloseBrowser();

 private:
  engine::Routine ReloadUser();
  void OnReloadLoginFail(const std::string& error) { reloadLoginFailure_ = error; }
  void EndReload();

  std::optional<std::string> reloadLoginFailure_;
};

// The browser build's variant, which books nothing here.
class PurchaseCreditWebGL : public PurchaseCreditButton {
  ENGINE_COMPONENT(PurchaseCreditWebGL)

 public:
  void RefreshPlayerCredit() {}
};

}  // namespace SolvaneGames
