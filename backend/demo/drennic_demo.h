/*
 * Declares a demo screen whose operations take their typed input from fields and report through
 * labels, all held as public references on the component. The operations take no arguments and
 * return nothing, so a caller learns the outcome only from what the screen shows.
 */
#pragma once

#include <string>

#include "backend/demo/drennic_demo_scene.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace Drennic {

// The main demo screen: one button per operation of the backend client. Every operation shows
// "Loading..." first and its result in the operation's own labels.
class DrennicDemo : public DrennicDemoScene {
  ENGINE_COMPONENT(DrennicDemo)

 public:
  // No reference below is given a value here, so each starts as its default until something
  // outside assigns it.
  engine::Ref<engine::RichTextInputField> registerUsername;
  engine::Ref<engine::RichTextInputField> registerPassword;
  engine::Ref<engine::RichTextInputField> customKey;
  engine::Ref<engine::RichTextInputField> customValue;
  engine::Ref<engine::RichTextInputField> contactUsername;
  engine::Ref<engine::RichTextInputField> leaderboardScore;
  engine::Ref<engine::RichTextInputField> achievementId;
  engine::Ref<engine::RichTextInputField> achievementProgress;
  engine::Ref<engine::RichTextInputField> mailRecipient;
  engine::Ref<engine::RichTextInputField> mailSubject;
  engine::Ref<engine::RichTextInputField> mailMessage;
  // Custom data, contacts, leaderboards, achievements and mail each have a content label and an
  // error label. Registration has only an error label, and news only a content label.
  engine::Ref<engine::RichTextLabel> registerError;
  engine::Ref<engine::RichTextLabel> textNews;
  engine::Ref<engine::RichTextLabel> textCustom;
  engine::Ref<engine::RichTextLabel> customError;
  engine::Ref<engine::RichTextLabel> textContacts;
  engine::Ref<engine::RichTextLabel> contactError;
  engine::Ref<engine::RichTextLabel> textLeaderboardScores;
  engine::Ref<engine::RichTextLabel> leaderboardError;
  engine::Ref<engine::RichTextLabel> textAchievements;
  engine::Ref<engine::RichTextLabel> achievementError;
  engine::Ref<engine::RichTextLabel> textMail;
  engine::Ref<engine::RichTextLabel> mailError;
  // The board is a plain string, empty at first; the input fields above cover the score but not
  // the board it belongs to.
  std::string leaderboardId;

  void UserRegister();
  void NewsLoad();
  // Custom data, leaderboards, achievements and messages each come as a pair, one method to read
  // and one to post.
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
