// Login, the login wait and logout.
#include <memory>

#include "backend/drennic_manager.h"
#include "backend/records/drennic_demo_user.h"
#include "backend/social/drennic_platform.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "engine/text/casing.h"
#include "engine/text/composite_format.h"
#include "engine/text/number_format.h"
#include "foundation/events/game_events.h"
#include "foundation/scenes/scene_events.h"
#include "foundation/scenes/scene_loader.h"
#include "game/dialogs/message_dialog_manager.h"
#include "game/localization/localization_manager.h"
#include "game/managers/player_manager.h"
#include "game/managers/user_manager.h"
#include "game/ui_helpers.h"

namespace {

constexpr float kLoginWaitSeconds = 5.0f;
constexpr float kLogoutDelaySeconds = 0.335f;

}  // namespace

// Overwrites the held credentials before logging in, so those of an earlier attempt or of the
// guest are not sent instead of what was typed.
void UserManager::LoginWithFields() {
  userName_ = LoginUsername ? LoginUsername->text() : std::string();
  passWord_ = LoginPassword ? LoginPassword->text() : std::string();
  UserLogin();
}

void UserManager::LogInGuestPlayer() {
  userName_ = GuestUsername;
  passWord_ = GuestPassword;
  UserLogin();
}

// Starts the backend request and, beside it, a routine that shows the countdown. OnUserLogin
// handles the reply; the routine only watches for the sign-in or the timeout.
void UserManager::UserLogin() {
  // If either value is missing both are replaced, so a held name is never paired with a typed
  // password.
  if (userName_.empty() || passWord_.empty()) {
    userName_ = LoginUsername ? LoginUsername->text() : std::string();
    passWord_ = LoginPassword ? LoginPassword->text() : std::string();
  }
  if (userName_.empty() || passWord_.empty()) {
    SetLabel(LoginStatusText, Localized("hint_registerIncomplete"));
    return;
  }
  SetLabel(LoginStatusText, Localized("hint_loginLoadingPlayerData"));
  Drennic::DrennicManager::Initialized();
  // The handler keeps its own copy because the members can change before the reply, through
  // another attempt or a rejection; authenticated_ must hold what the backend accepted.
  Credentials sent{userName_, passWord_};
  Drennic::DrennicManager::platform()->Authenticate<Drennic::DrennicDemoUser>(
      userName_, passWord_, [self = engine::Ref<UserManager>(this), sent](bool success, const std::string& error) {
        if (!self) return;
        if (success) self->authenticated_ = sent;
        self->OnUserLogin(success, error);
      });
  _timeoutTimer = kLoginWaitSeconds;
  // An earlier wait would count down the same timer, making it run twice as fast, so it is stopped
  // before the new one starts.
  StopRoutine(authenticationWait_);
  authenticationWait_ = StartRoutine(WaitForUserAuthentication());
}

// Counts real time, so a login started from a paused screen still times out.
engine::Routine UserManager::WaitForUserAuthentication() {
  const std::string pending = Localized("hint_loginAuthPending");
  while (!userAuthenticated() && _timeoutTimer > 0.0f) {
    _timeoutTimer -= engine::Time::unscaledDeltaTime();
    co_await engine::NextFrame();
    // Once signed in the gate has already written the profile's status; leave it.
    if (userAuthenticated()) break;
    SetLabel(LoginStatusText, engine::Format("{0}\n\r{1}", pending, engine::ToText(_timeoutTimer, "N0")));
  }
  // Time left over means the loop ended through a sign-in; -1 then marks that no wait is running.
  // Otherwise the timeout is shown, but the request itself is not cancelled.
  if (_timeoutTimer > 0.0f) {
    _timeoutTimer = -1.0f;
  } else {
    SetLabel(LoginStatusText, Localized("hint_loginTimeout"));
  }
}

// Runs for both outcomes. After a success the wait routine is left to end by itself, as it sees
// the signed-in user.
void UserManager::OnUserLogin(bool success, const std::string& error) {
  SetLabel(LoginStatusText, std::string());
  eventUserLoggedIn.Raise(success);
  if (success) return;
  eventUserLoginFail.Raise(error);
  // Stopped before the reason is written, or the next countdown frame would replace it.
  StopRoutine(authenticationWait_);
  _timeoutTimer = -1.0f;
  if (Drennic::DrennicManager::reachedBackend()) {
    SetLabel(LoginStatusText, Localized("hint_loginRejected") + "\n\r" + error);
  } else {
    // Nothing refused the login: the player is told so, whoever runs the game learns why.
    engine::Log::Warning("The login could not reach the server: {}", error);
    SetLabel(LoginStatusText, Localized("hint_loginNoServer"));
  }
  // The next attempt takes what the player types, not the rejected name and password again.
  userName_.clear();
  passWord_.clear();
}

void UserManager::UserLogout() {
  Drennic::DrennicManager::platform()->Logout({});
  if (const std::shared_ptr<Drennic::User> user = Drennic::DrennicManager::localUser()) {
    user->userName.clear();
    user->password.clear();
  }
}

engine::Routine UserManager::AutoLogin() {
  SetShown(preLoginPanel, false);
  while (!Drennic::DrennicManager::isInitialized()) co_await engine::NextFrame();
  // The fields are read only after the backend client is ready, so text entered during the wait
  // counts.
  LoginWithFields();
}

engine::RoutineHandle UserManager::LogOutPlayer(bool registerNewPlayer) {
  return StartRoutine(AskToLogOut(registerNewPlayer));
}

engine::Routine UserManager::AskToLogOut(bool /*registerNewPlayer*/) {
  const QuestionAnswer answer(
      MessageDialogManager::NewMessageDialog(engine::ToUpper(LocalizationManager::GetLocalizedTextOrKey("attention")),
                                             Localized("msg_logout"), MessageDialog::DialogTypes::Question, ""));
  while (!answer.answered()) co_await engine::NextFrame();
  // Anything but "yes" ends the routine here, with the player still logged in.
  if (!answer.yes()) co_return;
  co_await engine::RealSeconds(kLogoutDelaySeconds);
  // Has to stay the last step: LogoutUser destroys this manager's object, which also hosts the
  // routine when LogOutPlayer started it.
  LogoutUser();
}

// The order matters: the logout, the scene request and the despawn event come first, and the
// objects are destroyed last because the earlier steps still use them.
void UserManager::LogoutUser() {
  UserLogout();
  engine::Preferences::SetString("UseAutoLogin", "false");
  // Without a scene loader no scene change is requested, but the managers are still taken down.
  if (const engine::Ref<KORVEX::SceneLoader> loader = KORVEX::SceneLoader::instance()) {
    KORVEX::SceneEvents::loadSceneByIndex.Raise(loader->loginSceneIndex);
  }
  SolvaneGames::Events::GameEvents::UI::despawnAll.Raise();
  if (_playerManager) engine::Destroy(_playerManager);
  engine::Destroy(sceneObject());
}
