/*
 * Runs social requests for any class that has the right field names, as templates that need no
 * common base. An operation typically shows a loading text, sends its request and returns; the
 * reply later replaces that text with the result or the failure. The Post operations check their
 * input before sending and clear it only after success, so a failed entry can be sent again. After
 * a successful change to friends, achievements or custom data, the reply calls the matching load
 * to redraw the list. Custom data is drawn from the local user without a request.
 */
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "backend/drennic_manager.h"
#include "backend/json/backend_json_extensions.h"
#include "backend/records/mail.h"
#include "backend/records/news.h"
#include "backend/social/achievement.h"
#include "backend/social/drennic_platform.h"
#include "engine/core/ref.h"
#include "engine/text/number_format.h"
#include "engine/text/number_parse.h"
#include "engine/ui/input_field.h"
#include "game/ui_helpers.h"

// The social operations that the login manager, the social panel and the backend's demo screen
// share: news, the account's custom data, friends, achievements and mail, shown in a panel's
// labels. A panel is any component with the fields these read; every reply captures it as a Ref
// and does nothing once it is gone.
namespace SocialOperations {

inline constexpr const char* kLoading = "Loading...";
inline constexpr const char* kEmptyList = "List is empty";

// An input that the scene left unbound is skipped.
inline void Clear(const engine::Ref<engine::RichTextInputField>& field) {
  if (field) field->SetText({});
}
inline std::string Joined(const std::vector<std::string>& items, const std::string& separator) {
  std::string joined;
  // The separator goes before every item but the first, so "a" and "b" with ", " give "a, b", and
  // no items give an empty string.
  for (std::size_t i = 0; i < items.size(); ++i) joined += (i > 0 ? separator : std::string()) + items[i];
  return joined;
}
inline std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // Text of blanks only has no first letter, and substr would throw on npos. Otherwise, "  bob "
  // has its first letter at 2 and its last at 4, so 4 - 2 + 1 = 3 characters are kept.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}
// What a list's label shows for a reply: the failure, the empty list, or the entries.
inline std::string ListText(const std::string& error, const std::vector<std::string>& entries,
                            const std::string& separator) {
  // A failure wins over the entries, so a failed request is not shown as an empty list.
  if (!error.empty()) return "Failed: " + error;
  return entries.empty() ? std::string(kEmptyList) : Joined(entries, separator);
}
// The local user; without a backend manager NotInitializedError, as the requests raise.
inline std::shared_ptr<Drennic::User> LocalUser() {
  std::shared_ptr<Drennic::User> user = Drennic::DrennicManager::localUser();
  if (!user) throw Drennic::NotInitializedError();
  return user;
}

// One achievement's line: its id, title and completion.
inline std::string AchievementLine(const Drennic::Achievement& achievement) {
  const float percent = static_cast<float>(achievement.percentCompleted()) * 100.0f;
  // nearbyint follows the rounding mode, by default halves to even: a fraction of 0.125 gives 12.5
  // and shows "12%", while 0.375 gives 37.5 and shows "38%". A completed achievement shows the
  // word whatever its fraction.
  const std::string done = achievement.completed() ? std::string("Completed")
                                                   : engine::ToText(static_cast<int>(std::nearbyint(percent))) + "%";
  return "[" + achievement.id() + "] " + achievement.title() + ": " + done + " (completed " +
         engine::ToText(achievement.finished()) + " times)";
}

template <class Panel>
void NewsLoad(Panel& panel) {
  SetLabel(panel.textNews, kLoading);
  Drennic::News::Load(1, 3, [self = engine::Ref(panel)](const auto& items, auto, auto, const std::string& error) {
    if (!self) return;
    std::vector<std::string> entries;
    for (const auto& news : items) {
      // The message starts on its own line below subject and date, and the blank line put between
      // entries keeps one item apart from the next.
      entries.push_back(news->subject + " - " + news->date.ToText("d MMMM yyyy") + "\n" + news->message);
    }
    SetLabel(self->textNews, ListText(error, entries, "\n\n"));
  });
}

template <class Panel>
void CustomDataLoad(Panel& panel) {
  SetLabel(panel.customError, {});
  std::vector<std::string> lines;
  // Without a local user the list is just empty and the label is cleared; unlike the requests,
  // this does not throw.
  if (const std::shared_ptr<Drennic::User> user = Drennic::DrennicManager::localUser()) {
    for (const auto& [key, value] : user->customData) lines.push_back(key + ": " + Drennic::TextOf(value));
  }
  SetLabel(panel.textCustom, Joined(lines, "\n"));
}

template <class Panel>
void CustomDataPost(Panel& panel) {
  const std::string key = TextOf(panel.customKey);
  if (key.empty()) {
    SetLabel(panel.customError, "Enter the data key");
    return;
  }
  // Fetched before the label changes: if LocalUser throws, the text shown so far stays instead of
  // a loading text that no reply would replace.
  const std::shared_ptr<Drennic::User> user = LocalUser();
  SetLabel(panel.textCustom, kLoading);
  // A known key gets the new value and an unknown one is added. Only the key was checked, so an
  // empty value is accepted.
  user->customData[key] = TextOf(panel.customValue);
  user->Update([self = engine::Ref(panel)](bool success, const std::string& error) {
    if (!self) return;
    if (!success) {
      SetLabel(self->customError, "Failed: " + error);
      return;
    }
    // The reload must come before the success message, because CustomDataLoad clears customError.
    CustomDataLoad(*self);
    Clear(self->customKey);
    Clear(self->customValue);
    SetLabel(self->customError, "Data was registered");
  });
}

template <class Panel>
void UserFriends(Panel& panel) {
  const std::shared_ptr<Drennic::User> user = LocalUser();
  SetLabel(panel.textContacts, kLoading);
  // The reply holds the user as well as the panel: it reports only success, and the names are read
  // from user->friends, so the user must live until then.
  user->LoadFriends([self = engine::Ref(panel), user](bool success) {
    if (!self) return;
    std::vector<std::string> names;
    for (const Drennic::Profile& contact : user->friends) names.push_back(contact.userName);
    // This reply carries no error text, so a failure gets a fixed message; ListText is called
    // without an error just to tell an empty list from a filled one.
    SetLabel(self->textContacts, success ? ListText({}, names, "\n") : std::string("Failed to load the list"));
  });
}

// Adds (or removes) the friend named in the panel; the list's text comes back with the reply.
template <class Panel>
void ChangeFriend(Panel& panel, bool add) {
  // Trimming makes a name of blanks count as missing and keeps stray blanks around a name out of
  // the request.
  const std::string name = Trimmed(TextOf(panel.contactUsername));
  if (name.empty()) {
    SetLabel(panel.contactError, "Digit the username");
    return;
  }
  const std::shared_ptr<Drennic::User> user = LocalUser();
  // The loading text is about to overwrite the list, so its text is kept for the reply to put
  // back.
  const std::string previous = panel.textContacts ? panel.textContacts->text : std::string();
  SetLabel(panel.textContacts, kLoading);
  SetLabel(panel.contactError, {});
  auto onReply = [self = engine::Ref(panel), previous](bool success, const std::string& error) {
    if (!self) return;
    // Restored for both results: after a failure the old list stays beside the error, and after a
    // success UserFriends replaces it with a fresh one.
    SetLabel(self->textContacts, previous);
    if (success) {
      UserFriends(*self);
    } else {
      SetLabel(self->contactError, error);
    }
  };
  if (add) {
    user->AddContact(name, Drennic::eContactType::Friend, std::move(onReply));
  } else {
    user->RemoveContact(name, std::move(onReply));
  }
}

template <class Panel>
void AchievementsLoad(Panel& panel) {
  Drennic::DrennicManager::Initialized();
  SetLabel(panel.achievementError, {});
  SetLabel(panel.textAchievements, kLoading);
  // The reply hands over only the list, with no error. An empty list leaves the label blank, since
  // the lines are joined directly and not through ListText.
  Drennic::DrennicManager::platform()->LoadAchievements<Drennic::Achievement>(
      [self = engine::Ref(panel)](const std::vector<std::shared_ptr<Drennic::Achievement>>& list) {
        if (!self) return;
        std::vector<std::string> lines;
        for (const auto& achievement : list) lines.push_back(AchievementLine(*achievement));
        SetLabel(self->textAchievements, Joined(lines, "\n"));
      });
}

template <class Panel>
void AchievementsPost(Panel& panel) {
  // The invariant culture makes the parse independent of the device's language. Text that is no
  // 32-bit integer gives no value, so "abc", "0" and "-5" are all refused below, while "25" goes
  // on.
  const std::optional<std::int32_t> progress =
      engine::TryParseInt32(TextOf(panel.achievementProgress), engine::Culture::Invariant());
  if (!progress || *progress <= 0) {
    SetLabel(panel.achievementError, "Progress must be a number greater than 0");
    return;
  }
  Drennic::DrennicManager::Initialized();
  // The error label doubles as the status line here: it shows the loading text until the reply
  // writes success or failure over it.
  SetLabel(panel.achievementError, kLoading);
  Drennic::DrennicManager::platform()->ReportProgress(
      TextOf(panel.achievementId), *progress, [self = engine::Ref(panel)](bool success) {
        if (!self) return;
        if (!success) {
          SetLabel(self->achievementError, "Failed to register the progress");
          return;
        }
        // AchievementsLoad clears achievementError at once, so the success message is set after
        // it. The list's own reply writes only textAchievements and leaves that message standing.
        AchievementsLoad(*self);
        Clear(self->achievementId);
        Clear(self->achievementProgress);
        SetLabel(self->achievementError, "Progress registered");
      });
}

template <class Panel>
void MessagesLoad(Panel& panel) {
  SetLabel(panel.mailError, {});
  SetLabel(panel.textMail, kLoading);
  Drennic::Mail::Load(Drennic::eMailList::Received, 1, 3,
                      [self = engine::Ref(panel)](const auto& items, auto, auto, const std::string& error) {
                        if (!self) return;
                        std::vector<std::string> entries;
                        for (const auto& mail : items) {
                          // Each part has its own rich-text colour. A mail without a sender keeps
                          // the sender's place with an empty name instead of reading through a
                          // null user.
                          entries.push_back("<color=#EB96F2>id:" + engine::ToText(mail->id) +
                                            "</color> <color=#6DD67D>" +
                                            (mail->fromUser ? mail->fromUser->userName : std::string()) +
                                            "</color> <color=#B1B5B2>[" + mail->sendDate.ToText("d MMM yyyy") +
                                            "]</color> <color=#83E8FC>" + mail->subject + "</color> " + mail->message);
                        }
                        SetLabel(self->textMail, ListText(error, entries, "\n\n"));
                      });
}

// The recipients are the text split at every ",", blanks and empty names kept.
template <class Panel>
void MessagesPost(Panel& panel) {
  const std::string to = TextOf(panel.mailRecipient);
  const std::string subject = TextOf(panel.mailSubject);
  const std::string message = TextOf(panel.mailMessage);
  if (to.empty() || subject.empty() || message.empty()) {
    SetLabel(panel.mailError, "Enter To, Subject and Message");
    return;
  }
  SetLabel(panel.mailError, kLoading);
  std::vector<std::string> recipients;
  // For "a, b," the commas at 1 and 4 give "a" and " b". Then begin is 5, the length of the text,
  // where substr is still valid and gives the last, empty name before the loop ends.
  for (std::size_t begin = 0;;) {
    const std::size_t end = to.find(',', begin);
    recipients.push_back(to.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
    if (end == std::string::npos) break;
    begin = end + 1;
  }
  Drennic::Mail::Send(recipients, subject, message, false,
                      [self = engine::Ref(panel)](bool success, const std::string& error) {
                        if (!self) return;
                        if (!success) {
                          SetLabel(self->mailError, "Send failed: " + error);
                          return;
                        }
                        SetLabel(self->mailError, "Message has been sent");
                        // The draft is cleared only once it was sent; the failure branch returned
                        // earlier and leaves the three texts to be sent again.
                        Clear(self->mailRecipient);
                        Clear(self->mailSubject);
                        Clear(self->mailMessage);
                      });
}

}  // namespace SocialOperations
