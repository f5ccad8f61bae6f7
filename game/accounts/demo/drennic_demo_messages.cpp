/*
 * Signing in asks for the conversation list, the list's reply asks for the unread counts, and only
 * the counts' reply builds the buttons. Pressing a button opens its conversation, which open_
 * remembers, and joins its mail into one label. A message sent to the open conversation reloads
 * it, while one sent to a typed name forgets the open conversation and goes back to the list. Each
 * reply holds a Ref to the screen and does nothing when the screen is gone by then.
 */
#include "game/accounts/demo/drennic_demo_messages.h"

#include "engine/core/instantiate.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/text/number_format.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/accounts/social_operations.h"

namespace Drennic {
namespace {

using ::TextOf;
using SocialOperations::Clear;
using SocialOperations::Joined;

// An account shows its user name and a group its own name. A group without a name is labelled by
// its members, so users Ann and Bo give "Ann, Bo".
std::string LabelOf(const MailConversation& conversation) {
  if (const User* account = std::get_if<User>(&conversation)) return account->userName;
  const UserGroup& group = std::get<UserGroup>(conversation);
  if (!group.name.empty()) return group.name;
  std::vector<std::string> names;
  for (const User& member : group.users) names.push_back(member.userName);
  return Joined(names, ", ");
}

// The unread count of the first entry with unread mail from the account or in the group.
std::optional<std::int32_t> UnreadOf(const MailConversation& conversation, const std::vector<MailCount>& counts) {
  const User* account = std::get_if<User>(&conversation);
  for (const MailCount& count : counts) {
    // Entries with nothing unread are passed over, so a label never ends in "(0)" and a later
    // entry for the same conversation can still match.
    if (count.unread <= 0) continue;
    if (account ? count.idSender == account->id : count.idGroup == std::get<UserGroup>(conversation).id) {
      return count.unread;
    }
  }
  return std::nullopt;
}

}  // namespace

// Empties the label, so that whatever text it held does not pass for mail before a conversation is
// opened.
void DrennicDemoMessages::Start() { SetLabel(textMessages, {}); }

void DrennicDemoMessages::OnLoginResult(bool success, const std::string& error) {
  // The base writes the login error or opens the menu panel first; the list is requested only for
  // a successful login.
  DrennicDemoScene::OnLoginResult(success, error);
  if (success) LoadConversationList();
}

void DrennicDemoMessages::LoadConversationList() {
  Mail::LoadConversations(
      [self = engine::Ref(*this)](const std::vector<MailConversation>& items, std::int32_t, const std::string&) {
        if (self) self->ShowConversations(items);
      });
}

void DrennicDemoMessages::ShowConversations(std::vector<MailConversation> conversations) {
  // The old buttons go now but the new ones come with the counts, so the container has no
  // conversations to press in between.
  conversations_ = std::move(conversations);
  if (tfmRecipients) {
    engine::Transform& container = tfmRecipients->transform();
    for (int i = 0; i < container.childCount(); ++i) engine::Destroy(container.GetChild(i).sceneObject());
  }
  // Mail::Count takes account ids and group ids apart, so the mixed list is split by kind: account
  // 7, group 3, account 9 become {7, 9} and {3}.
  std::vector<std::int64_t> accounts;
  std::vector<std::int64_t> groups;
  for (const MailConversation& conversation : conversations_) {
    if (const User* account = std::get_if<User>(&conversation)) {
      accounts.push_back(account->id);
    } else {
      groups.push_back(std::get<UserGroup>(conversation).id);
    }
  }
  Mail::Count(accounts, groups, [self = engine::Ref(*this)](const std::vector<MailCount>& counts, const std::string&) {
    if (!self) return;
    // MakeButtons reads both conversations_ and mailCounts_, so the counts must be stored before
    // it runs.
    self->mailCounts_ = counts;
    self->MakeButtons();
  });
}

void DrennicDemoMessages::MakeButtons() {
  if (!tfmRecipients || !prefabRecipient) return;
  const engine::Ref<engine::RectTransform> stamp = prefabRecipient->GetComponent<engine::RectTransform>();
  // Buttons are placed by the template's height: at 40 they sit at y 0, -40 and -80. A template
  // without a RectTransform gives 0, which stacks nothing downwards.
  const float height = stamp ? stamp->sizeDelta.y : 0.0f;
  for (std::size_t i = 0; i < conversations_.size(); ++i) {
    engine::SceneObject& button = engine::Instantiate(prefabRecipient, tfmRecipients->transform());
    if (const engine::Ref<engine::RectTransform> area = button.GetComponent<engine::RectTransform>()) {
      area->anchoredPosition = {0.0f, -height * static_cast<float>(i)};
    }
    std::string label = LabelOf(conversations_[i]);
    // Three unread mails from Ann make "Ann (3)"; without unread mail the label stays "Ann".
    if (const std::optional<std::int32_t> unread = UnreadOf(conversations_[i], mailCounts_)) {
      label += " (" + engine::ToText(*unread) + ")";
    }
    SetLabel(button.GetComponentInChildren<engine::RichTextLabel>(true), label);
    if (const engine::Ref<engine::Button> control = button.GetComponent<engine::Button>()) {
      // The handler keeps its own copy of the conversation, not an index or a reference, because
      // conversations_ is replaced whenever the list is loaded again.
      control->onClick.Bind([self = engine::Ref(*this), conversation = conversations_[i]] {
        if (self) self->LoadConversation(conversation);
      });
    }
    // Activated last, once the copy has its place, label and click handler.
    button.SetActive(true);
  }
}

void DrennicDemoMessages::LoadConversation(const MailConversation& conversation) {
  // Remembered before the request, so that sending and reloading already refer to this
  // conversation. On a reload the argument is the value inside open_ itself; assigning it to
  // itself leaves the reference valid for the lines below.
  open_ = conversation;
  const User* account = std::get_if<User>(&conversation);
  // Exactly one side is filled and the other is 0: account 7 gives recipient 7 and group 0, group
  // 3 gives recipient 0 and group 3.
  const std::int64_t recipient = account ? account->id : 0;
  const std::int64_t group = account ? 0 : std::get<UserGroup>(conversation).id;
  Mail::Load<Mail>(
      eMailList::Both, recipient, 0, group, 1, 0,
      [self = engine::Ref(*this)](const auto& items, auto, auto, const std::string&) {
        if (!self) return;
        self->messages_ = items;
        std::vector<std::string> lines;
        for (const std::shared_ptr<Mail>& mail : items) {
          // One line per mail, such as "Ann: hello". A mail without a sender record starts with ":
          // " instead of being dropped.
          lines.push_back((mail->fromUser ? mail->fromUser->userName : std::string()) + ": " + mail->message);
        }
        SetLabel(self->textMessages, Joined(lines, "\n"));
      });
}

void DrennicDemoMessages::LoadConversationMessages() {
  if (open_) {
    LoadConversation(*open_);
  } else {
    LoadConversationList();
  }
}

void DrennicDemoMessages::MailSendCurrent() {
  const std::string text = TextOf(sendCurrentText);
  if (text.empty() || !open_) return;
  // Runs after a failed send as well as a successful one, and goes by whatever open_ holds when
  // the reply comes, not by what it held at the time of sending.
  auto reload = [self = engine::Ref(*this)](bool, const std::string&) {
    if (self) self->LoadConversationMessages();
  };
  if (const User* account = std::get_if<User>(&*open_)) {
    Mail::Send(account->id, {}, text, false, std::move(reload));
  } else {
    Mail::SendMailToGroup(std::get<UserGroup>(*open_).id, {}, text, false, std::move(reload));
  }
  // Cleared without waiting for the reply; the message was copied out of the field at the top of
  // the method.
  Clear(sendCurrentText);
}

void DrennicDemoMessages::MailSendNew() {
  const std::string to = TextOf(sendTo);
  const std::string text = TextOf(sendText);
  if (to.empty() || text.empty()) return;
  // Stays visible until the reply replaces it with an error or clears it.
  SetLabel(sendError, SocialOperations::kLoading);
  Mail::Send(to, {}, text, false, [self = engine::Ref(*this)](bool success, const std::string& error) {
    if (!self) return;
    if (!success) {
      SetLabel(self->sendError, "ERROR: " + error);
      return;
    }
    SetLabel(self->sendError, {});
    // With open_ empty, a later LoadConversationMessages reloads the list rather than the
    // conversation that was open before this mail.
    self->open_.reset();
    if (self->panelMenu) self->OpenPanel(self->panelMenu);
    self->LoadConversationList();
  });
  Clear(sendTo);
  Clear(sendText);
}

}  // namespace Drennic
