#pragma once

#include <string>

#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/accounts/demo/drennic_demo_scene.h"
#include "game/accounts/social_panel_fields.h"

namespace Drennic {

// The main demo screen: one button per operation of the backend client. Every operation shows
// "Loading..." first and its result in the operation's own labels; the social ones are the
// login manager's (SocialPanelFields).
class DrennicDemo : public DrennicDemoScene, public SocialPanelFields {
  ENGINE_COMPONENT(DrennicDemo)

 public:
  engine::Ref<engine::RichTextInputField> registerUsername;
  engine::Ref<engine::RichTextInputField> registerPassword;
  engine::Ref<engine::RichTextInputField> leaderboardScore;
  engine::Ref<engine::RichTextLabel> registerError;
  engine::Ref<engine::RichTextLabel> textLeaderboardScores;
  engine::Ref<engine::RichTextLabel> leaderboardError;
  std::string leaderboardId;

  void UserRegister();
  void NewsLoad();
  void CustomDataLoad();
  void CustomDataPost();
  void UserFriends();
  void UserFriendsAdd();
  void UserFriendsRemove();
  void LeaderboardsScores();
  void LeaderboardsPost();
  void AchievementsLoad();
  void AchievementsPost();
  void MessagesLoad();
  void MessagesPost();
};

// A demo screen without behaviour of its own.
class DrennicDemoShop : public DrennicDemoScene {
  ENGINE_COMPONENT(DrennicDemoShop)
};

}  // namespace Drennic
