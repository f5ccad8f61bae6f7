#pragma once

#include "engine/core/ref.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

// The fields the shared social operations read and write (game/accounts/social_operations.h),
// under the names scenes bind: the labels start with "text" or end in "Error", the rest are
// input fields.
struct SocialPanelFields {
  engine::Ref<engine::RichTextLabel> textNews;
  engine::Ref<engine::RichTextLabel> textCustom;
  engine::Ref<engine::RichTextInputField> customKey;
  engine::Ref<engine::RichTextInputField> customValue;
  engine::Ref<engine::RichTextLabel> customError;
  engine::Ref<engine::RichTextLabel> textContacts;
  engine::Ref<engine::RichTextInputField> contactUsername;
  engine::Ref<engine::RichTextLabel> contactError;
  engine::Ref<engine::RichTextLabel> textAchievements;
  engine::Ref<engine::RichTextInputField> achievementId;
  engine::Ref<engine::RichTextInputField> achievementProgress;
  engine::Ref<engine::RichTextLabel> achievementError;
  engine::Ref<engine::RichTextLabel> textMail;
  engine::Ref<engine::RichTextInputField> mailRecipient;
  engine::Ref<engine::RichTextInputField> mailSubject;
  engine::Ref<engine::RichTextInputField> mailMessage;
  engine::Ref<engine::RichTextLabel> mailError;
};
