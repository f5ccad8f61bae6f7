#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component_type.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/services/social.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/accounts/social_manager_scene.h"

// The login gate and account manager, on the persistent object beside the player manager and
// the profile. It drives the login scene's panels, logs the player in (or as the shared guest),
// loads the profile once the backend user is signed in and asks for the main menu; later scenes
// use the same instance for the account screens, the leaderboard post and the logout.
class LeaderboardFields;
class MyAccountButton;

class UserManager : public SocialManagerScene {
  ENGINE_COMPONENT(UserManager)

 public:
  // Panels.
  engine::Ref<engine::SceneObject> findingServerPanel;
  engine::Ref<engine::SceneObject> preLoginPanel;
  engine::Ref<engine::SceneObject> privacyPolicyButton;
  engine::Ref<engine::SceneObject> loginPanel;
  engine::Ref<engine::SceneObject> registerPanel;
  engine::Ref<engine::SceneObject> ResetPasswordPanel;
  engine::Ref<engine::SceneObject> accountPanel;

  // Registration.
  engine::Ref<engine::RichTextInputField> registerUsername;
  engine::Ref<engine::RichTextInputField> registerPassword;
  engine::Ref<engine::RichTextInputField> confirmPassword;
  engine::Ref<engine::RichTextInputField> registerEmail;
  engine::Ref<engine::RichTextLabel> registerStatusText;

  // Account panel.
  engine::Ref<engine::RichTextInputField> AccountUsername;
  engine::Ref<engine::RichTextInputField> AccountScreenname;
  engine::Ref<engine::RichTextInputField> AccountPassword;
  engine::Ref<engine::RichTextInputField> AccountPasswordConfirm;
  engine::Ref<engine::RichTextInputField> AccountEmail;
  engine::Ref<engine::RichTextLabel> AccountPasswordInfo;
  engine::Ref<engine::Button> updateUserButton;
  engine::Ref<engine::Button> newAccountButton;

  // Password reset.
  engine::Ref<engine::RichTextInputField> ChangePasswordUsername;
  engine::Ref<engine::RichTextInputField> NewPassword;
  engine::Ref<engine::RichTextInputField> Code;
  engine::Ref<engine::SceneObject> RequestCodeButton;
  engine::Ref<engine::SceneObject> ChangePasswordButton;

  // Build index of the main-menu scene.
  std::int32_t menuSceneIndex = 4;
  // A completed login stays in the login scene (unless loadSceneLoading is set).
  bool developerMode = false;
  bool loadSceneLoading = false;
  // The shared guest account; its password is a deployment setting. Whoever has the guest's
  // name, in any letter case, is the guest.
  std::string GuestUsername = "Guest";
  std::string GuestPassword;
  // Only DoesUserExist sends it.
  std::string emailAddress;

  // Leaderboard: the board of the game's scores and the screen that shows its rows. The panel
  // or the menu that shows the board hands its own loading indicator, row container, row
  // template (carrying a LeaderboardEntry) and icons over.
  std::string leaderboardId;
  engine::Ref<engine::SceneObject> loadingText;
  // Its parent's rectangle holds RowsToDisplay rows.
  engine::Ref<engine::SceneObject> leaderboardEntryContainer;
  engine::Ref<engine::SceneObject> LeaderboardEntryStamp;
  std::string firstPlaceIcon;
  std::string secondPlaceIcon;
  std::string thirdPlaceIcon;
  // The panel that registered itself last.
  engine::Ref<LeaderboardFields> leaderboardFields;
  std::int32_t RowsToDisplay = 7;
  std::int32_t topScoresToHighlight = 3;
  // Raised when rows were built; hides loadingText.
  engine::Event<> eventLeaderboardLoaded;

  // A request to save the profile (a menu control raises it).
  engine::Event<> eventSavePlayerData;
  // Raised with the backend's error when it refuses a registration.
  engine::Event<std::string> eventUserRegisterFail;

  // Set while the purchase page reloads the user.
  bool isRefreshingUser = false;

  bool startGameTriggered() const { return startGameTriggered_; }
  bool startingEngines() const { return startingEngines_; }
  const std::string& userName() const { return userName_; }

  void Awake() override;
  void Start() override;
  // The gate: the first frame with a signed-in user starts the game, once for the manager's life.
  void Update() override;

  // Logs in with the held credentials (the guest's, or those of the last attempt), or with the
  // login fields' texts while none are held. The guest button, the purchase page's reload and
  // the social panel use it.
  void UserLogin() override;
  // The login button: logs in with what the login fields hold now.
  void LoginWithFields();
  void LogInGuestPlayer();
  // Backend logout; the fresh local user that replaces the signed-in one has no credentials.
  void UserLogout() override;
  // A rejection ends the wait, shows why and forgets the held credentials; a success after the
  // wait ran out still starts the game.
  void OnUserLogin(bool success, const std::string& error) override;

  // True when there is no local user, its user name is empty, or it is the guest's.
  bool PlayerIsGuest() const;
  bool IsGuestName(const std::string& userName) const;
  // Posts the profile's score, truncated, under its screen name (or the user name); never for
  // the guest. The result is ignored.
  void LeaderboardsPost();
  void ShowFindingServerPanel(bool show);

  // Asks before logging out; the answer "yes" logs out 0.335 s of real time later. Without a
  // dialog the answer counts as "no". The argument changes nothing. Runs on this manager.
  engine::RoutineHandle LogOutPlayer(bool registerNewPlayer);
  // The same question as a routine for another component to host, so that it ends with that
  // component's object (the logout buttons start it on themselves).
  engine::Routine AskToLogOut(bool registerNewPlayer);
  // Logs out at once, returns to the login scene and takes the persistent managers down.
  void LogoutUser();

  // Hides the pre-login panel, waits for the backend client and logs in with what the login
  // fields hold. Nothing starts it yet: the device's auto-login flag is only ever cleared.
  engine::Routine AutoLogin();

  // The account button's click shows the account panel while registered.
  void RegisterForMyAccountScreenEvent(MyAccountButton& button);
  void UnregisterForMyAccountScreenEvent(MyAccountButton& button);

  void ShowPreLogin(bool value);
  void ShowUserLogin();
  void ShowUserRegistration();
  void ShowMyAccount();
  void HideUserScreens();
  void OnResetPasswordButtonDown();
  bool ChangingPassword() const;

  void UserRegister();
  void RequestCode();
  void ChangePassword();
  void UpdatePlayerAccountInfo();
  void ChangeUserPassword(const std::string& newPassword);
  void DoesUserExist(const std::string& userName, const std::string& password);

  // Loads page 1 of RowsToDisplay scores `delay` seconds of real time later (on a later frame
  // even for 0) and adds one row per score above 0. Every call loads on its own. A reply that
  // finds the row container, its parent or the row template gone builds nothing.
  void GetLeaderboardsScores(float delay);
  // Removes the rows of the registered panel.
  void ClearLeaderboardScores();
  void SetLeaderboardEntryContainer(engine::Ref<engine::SceneObject> container) {
    leaderboardEntryContainer = std::move(container);
  }

  // The first active and interactable selectable below the object (inactive ones searched too).
  static engine::Ref<engine::SceneObject> FindFirstEnabledSelectable(const engine::SceneObject& object);

 private:
  struct Credentials {
    std::string userName;
    std::string password;
  };
  // The account a registration created: the new-user start applies to it alone.
  struct RegisteredAccount {
    std::int64_t id = 0;
    std::string userName;
  };

  void StartUp();
  void StartGame();
  bool IsRegisteredAccount() const;
  void ShowAccountButtons();
  void ResetPasswordPanelToFirstStep();
  void SaveProfile();
  void HideLeaderboardLoadingText();
  void OnPasswordChanged(const std::string& newPassword);
  void OnAccountUpdated(const std::string& previousUserName);
  engine::Routine WaitForUserAuthentication();
  engine::Routine LoadLeaderboardAfter(float delay);
  void ShowLeaderboardScores(const std::vector<std::shared_ptr<engine::IScore>>& scores);
  void ShowLeaderboardRow(std::size_t position, const engine::IScore& score);
  void ShowAccountPanel();

  std::string userName_;
  std::string passWord_;
  // What the last successful login sent; the gate keeps it on the device.
  Credentials authenticated_;
  RegisteredAccount registered_;
  bool startGameTriggered_ = false;
  bool startingEngines_ = false;
  engine::RoutineHandle authenticationWait_;
};
