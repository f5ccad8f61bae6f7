#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/services/social.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/accounts/social_manager_scene.h"

// The main menu's social panel: the shared social operations plus its own registration form,
// its leaderboard rows and its leaderboard post. Logins go through the persistent login
// manager, whose credentials the panel does not hold.
class SocialManager : public SocialManagerScene {
  ENGINE_COMPONENT(SocialManager)

 public:
  engine::Ref<engine::SceneObject> registerPanel;
  engine::Ref<engine::RichTextInputField> registerUsername;
  engine::Ref<engine::RichTextInputField> registerPassword;
  engine::Ref<engine::RichTextInputField> confirmPassword;
  engine::Ref<engine::RichTextInputField> registerEmail;
  engine::Ref<engine::RichTextLabel> registerError;
  std::string leaderboardId;
  engine::Ref<engine::SceneObject> LeaderboardEntryContainer;
  // Child labels "Rank", "User" and "score".
  engine::Ref<engine::SceneObject> LeaderboardEntryStamp;

  void Awake() override;

  // A created account is not logged in here: the login fields get its credentials, and the
  // player logs in from the login screen (a login in mid-run would leave the loaded profile
  // on the old account).
  void UserRegister();
  // Page 1 of 10 scores; rows for those above 0. An empty reply keeps the old rows.
  void LeaderboardsScores();
  // Reports the sibling PersistantValues' balance; the result is ignored.
  void LeaderboardsPost();

  void UserLogin() override;
  void UserLogout() override;
  void OnUserLogin(bool success, const std::string& error) override;

 private:
  void ShowScores(const std::vector<std::shared_ptr<engine::IScore>>& scores);
};
