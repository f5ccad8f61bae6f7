#pragma once

#include <string>

#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/events/game_events.h"
#include "game/accounts/social_manager_panel.h"
#include "game/accounts/social_panel_fields.h"

class UserManager;
namespace SolvaneGames::Managers {
class PlayerManager;
}

// The base of the login scene's managers: the login panel's fields and status line, the login
// channels and the login wait, and the social operations that the login manager and the social
// panel share.
class SocialManagerScene : public SocialManagerPanel, public SocialPanelFields {
  ENGINE_COMPONENT(SocialManagerScene)

 public:
  // Settings.
  engine::Ref<engine::RichTextInputField> LoginUsername;
  engine::Ref<engine::RichTextInputField> LoginPassword;
  engine::Ref<engine::RichTextLabel> LoginStatusText;

  SolvaneGames::Events::GameEvents::User::EventUserLoggedIn eventUserLoggedIn;
  SolvaneGames::Events::GameEvents::User::EventUserLoginFail eventUserLoginFail;

  // A registration succeeded in this run; the new account's first profile save clears it.
  bool isNewUser = false;

  // The backend's local user exists and is signed in.
  static bool userAuthenticated();

  virtual void UserLogin() = 0;
  virtual void UserLogout() = 0;
  virtual void OnUserLogin(bool success, const std::string& error) = 0;

  // The social operations, on the fields of SocialPanelFields.
  void NewsLoad();
  void CustomDataLoad();
  void CustomDataPost();
  void UserFriends();
  void UserFriendsAdd();
  void UserFriendsRemove();
  void AchievementsLoad();
  void AchievementsPost();
  void MessagesLoad();
  void MessagesPost();

 protected:
  // Real seconds left of the login wait; -1 while no login waits.
  float _timeoutTimer = -1.0f;
  // The manager that holds the login's credentials (a UserManager is its own).
  engine::Ref<UserManager> _userManager;
  engine::Ref<SolvaneGames::Managers::PlayerManager> _playerManager;
};
