#pragma once

#include <optional>
#include <vector>

#include "backend/records/mail.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/accounts/demo/drennic_demo_scene.h"

namespace Drennic {

// The demo screen of mail conversations: a button per account or group the local user has
// mail with (its unread count beside it), the open conversation's mail, and two senders.
class DrennicDemoMessages : public DrennicDemoScene {
  ENGINE_COMPONENT(DrennicDemoMessages)

 public:
  engine::Ref<engine::RichTextLabel> textMessages;
  // The container of the conversation buttons, and the button template: a Button with a
  // RichTextLabel below it, stacked downwards by its RectTransform's height.
  engine::Ref<engine::SceneObject> tfmRecipients;
  engine::Ref<engine::SceneObject> prefabRecipient;
  engine::Ref<engine::RichTextInputField> sendCurrentText;
  engine::Ref<engine::RichTextInputField> sendTo;
  engine::Ref<engine::RichTextInputField> sendText;
  engine::Ref<engine::RichTextLabel> sendError;

  const std::vector<MailConversation>& conversations() const { return conversations_; }
  const std::vector<MailCount>& mailCounts() const { return mailCounts_; }
  const std::vector<std::shared_ptr<Mail>>& messages() const { return messages_; }

  void Start() override;

  void LoadConversation(const MailConversation& conversation);
  // Reloads the open conversation, or the list when none is open.
  void LoadConversationMessages();
  void MailSendCurrent();
  void MailSendNew();

 protected:
  void OnLoginResult(bool success, const std::string& error) override;

 private:
  void LoadConversationList();
  void ShowConversations(std::vector<MailConversation> conversations);
  void MakeButtons();

  std::vector<MailConversation> conversations_;
  std::vector<MailCount> mailCounts_;
  std::vector<std::shared_ptr<Mail>> messages_;
  std::optional<MailConversation> open_;
};

}  // namespace Drennic
