/*
 * Runs the sign-in screens and starts the game once a user is signed in. Update waits for
 * authentication, then StartUp runs once: it remembers the login, loads the profile, saves it for
 * a new account and moves on to the menu scene. Later frames only refresh the account buttons. The
 * profile is reached through the player manager on the same object, and the remaining methods
 * switch panels or post the score.
 */
#include "game/managers/user_manager.h"

#include <memory>

#include "backend/drennic_manager.h"
#include "backend/social/drennic_platform.h"
#include "engine/core/log.h"
#include "engine/fx/screen.h"
#include "engine/math/numeric_conversion.h"
#include "engine/ui/selectable.h"
#include "foundation/events/game_events.h"
#include "foundation/scenes/scene_events.h"
#include "game/accounts/my_account_button.h"
#include "game/accounts/stored_login.h"
#include "game/accounts/user_names.h"
#include "game/managers/player_manager.h"
#include "game/player/populate_account_info.h"
#include "game/player_info.h"
#include "game/ui_helpers.h"

namespace {

using SolvaneGames::Events::GameEvents;

// The result can be null. StartUp and ShowAccountButtons use it untested, so they must stay behind
// the userAuthenticated() check in Update.
std::shared_ptr<Drennic::User> LocalUser() { return Drennic::DrennicManager::localUser(); }

}  // namespace

void UserManager::Awake() {
  _userManager = engine::Ref<UserManager>(this);
  // Looks on this object only. Without a player manager beside it, loading, saving and posting are
  // skipped, but the game still starts.
  _playerManager = GetComponent<SolvaneGames::Managers::PlayerManager>();
  engine::Screen::sleepTimeout = engine::SleepTimeout::NeverSleep;
  eventLeaderboardLoaded.Add(*this, &UserManager::HideLeaderboardLoadingText);
}

void UserManager::Start() {
  GameEvents::UI::showAccountScreen.Add(*this, &UserManager::ShowMyAccount);
  eventSavePlayerData.Add(*this, &UserManager::SaveProfile);
  if (LoginUsername) LoginUsername->SetText(StoredLogin::UserName());
  if (LoginPassword) LoginPassword->SetText(StoredLogin::Password());
  startingEngines_ = false;
  // With this flag down, the next Update that finds a signed-in user runs StartUp.
  startGameTriggered_ = false;
}

void UserManager::Update() {
  if (!userAuthenticated()) return;
  if (!startGameTriggered_) StartUp();
  ShowAccountButtons();
}

void UserManager::StartUp() {
  // Set before the work so that later frames do not load the profile and the scene again.
  startGameTriggered_ = true;
  const std::shared_ptr<Drennic::User> user = LocalUser();
  // A guest, or a sign-in that left no name in authenticated_, keeps whatever login was stored
  // before.
  if (!IsGuestName(user->userName) && !authenticated_.userName.empty()) {
    StoredLogin::Remember(authenticated_.userName, authenticated_.password);
  }
  engine::Ref<SolvaneGames::PlayerInfo> profile = _playerManager ? _playerManager->playerInfo : nullptr;
  // Must come before the new account's save below, so that the save works on the loaded profile.
  if (profile) profile->LoadPlayerData();
  // The new account's first save gives it its starting balance; any other account that signs
  // in first must not get that.
  if (isNewUser && !IsRegisteredAccount()) isNewUser = false;
  if (isNewUser && profile) profile->SavePlayerData();
  StartGame();
}

// A non-zero id decides alone: with a registered id of 42, a user with id 7 is refused even if the
// names match. Names are compared only while the id is 0.
bool UserManager::IsRegisteredAccount() const {
  const std::shared_ptr<Drennic::User> user = LocalUser();
  if (!user) return false;
  if (registered_.id != 0) return user->id == registered_.id;
  return SameUserName(user->userName, registered_.userName);
}

void UserManager::StartGame() {
  startingEngines_ = true;
  // Developer mode stays in the current scene unless loadSceneLoading is also set; only the
  // pre-login panel is hidden then.
  if (developerMode && !loadSceneLoading) {
    SetShown(preLoginPanel, false);
    return;
  }
  KORVEX::SceneEvents::loadSceneByIndex.Raise(menuSceneIndex);
  HideUserScreens();
}

// Exactly one of the two buttons is meant for the current user: guests can create an account,
// others can update theirs. Checked every frame, so a change of user shows at once.
void UserManager::ShowAccountButtons() {
  const bool guest = IsGuestName(LocalUser()->userName);
  if (updateUserButton) updateUserButton->sceneObject().SetActive(!guest);
  if (newAccountButton) newAccountButton->sceneObject().SetActive(guest);
}

// Wider than IsGuestName: a missing user or an empty name also counts as a guest. Callers that get
// false can therefore use LocalUser() without a null test.
bool UserManager::PlayerIsGuest() const {
  const std::shared_ptr<Drennic::User> user = LocalUser();
  return !user || user->userName.empty() || IsGuestName(user->userName);
}

bool UserManager::IsGuestName(const std::string& name) const { return SameUserName(name, GuestUsername); }

void UserManager::SaveProfile() {
  if (_playerManager && _playerManager->playerInfo) _playerManager->playerInfo->SavePlayerData();
}

void UserManager::LeaderboardsPost() {
  if (PlayerIsGuest()) return;
  if (!_playerManager || !_playerManager->playerInfo) return;
  const SolvaneGames::PlayerInfo& profile = *_playerManager->playerInfo;
  // The score is a float in the profile and is turned into a whole number before it becomes text.
  const std::string score = std::to_string(engine::FloatToInt<std::int32_t>(profile.score));
  // The account name stands in for an empty screen name; PlayerIsGuest above has already ruled out
  // a null user.
  const std::string name = profile.screenName.empty() ? LocalUser()->userName : profile.screenName;
  Drennic::DrennicManager::platform()->ReportScore(score, leaderboardId, name, [](bool) {});
}

void UserManager::HideLeaderboardLoadingText() { SetShown(loadingText, false); }

void UserManager::ShowFindingServerPanel(bool show) { SetShown(findingServerPanel, show); }

// Passing false does more than swap panels: it logs the user out before the login panel appears.
void UserManager::ShowPreLogin(bool value) {
  if (!value) LogoutUser();
  SetShown(loginPanel, !value);
  SetShown(preLoginPanel, value);
  SetShown(privacyPolicyButton, true);
}

void UserManager::ShowUserLogin() {
  // An open password panel blocks the request, so the login panel does not come up alongside it.
  if (ChangingPassword()) return;
  SetShown(preLoginPanel, false);
  SetShown(registerPanel, false);
  SetShown(loginPanel, true);
  SetShown(privacyPolicyButton, true);
}

void UserManager::ShowUserRegistration() {
  SetShown(loginPanel, false);
  SetShown(preLoginPanel, false);
  SetShown(registerPanel, true);
  SetShown(privacyPolicyButton, true);
}

void UserManager::ShowMyAccount() {
  // Filled before the panel is shown, so it does not appear with old details. The panel opens even
  // when there is no filler.
  if (const engine::Ref<PopulateAccountInfo> filler = GetComponentInChildren<PopulateAccountInfo>()) filler->Populate();
  SetShown(accountPanel, true);
  SetShown(privacyPolicyButton, true);
}

// Clicks lead to ShowAccountPanel, which shows the panel without refilling it as ShowMyAccount
// does. The unregister call must name the same method to match.
void UserManager::RegisterForMyAccountScreenEvent(MyAccountButton& button) {
  button.EventOnAccountButtonClick.AddListener(*this, &UserManager::ShowAccountPanel);
}

void UserManager::UnregisterForMyAccountScreenEvent(MyAccountButton& button) {
  button.EventOnAccountButtonClick.RemoveListener(*this, &UserManager::ShowAccountPanel);
}

void UserManager::ShowAccountPanel() { SetShown(accountPanel, true); }

// The loading text and the finding-server panel are not included; they have their own methods.
void UserManager::HideUserScreens() {
  for (const auto* panel :
       {&preLoginPanel, &loginPanel, &registerPanel, &ResetPasswordPanel, &accountPanel, &privacyPolicyButton}) {
    SetShown(*panel, false);
  }
}

void UserManager::OnResetPasswordButtonDown() {
  SetShown(ResetPasswordPanel, true);
  // Carries over the name typed at login, so the user need not enter it again.
  if (ChangePasswordUsername && LoginUsername) ChangePasswordUsername->SetText(LoginUsername->text());
}

// Reads the panel's own flag, so it stays true even while a parent object is hidden.
bool UserManager::ChangingPassword() const { return ResetPasswordPanel && ResetPasswordPanel->activeSelf(); }

// The search includes inactive objects, so the loop filters them: an object counts only if it and
// its parents are active and the control accepts input. The result is empty when none qualifies.
engine::Ref<engine::SceneObject> UserManager::FindFirstEnabledSelectable(const engine::SceneObject& object) {
  for (const engine::Ref<engine::Selectable>& selectable : object.GetComponentsInChildren<engine::Selectable>(true)) {
    if (selectable->sceneObject().activeInHierarchy() && selectable->IsInteractable()) {
      return selectable->sceneObject();
    }
  }
  return {};
}
