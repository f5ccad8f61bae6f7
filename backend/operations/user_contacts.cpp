// The contact lists: friends, friend requests and ignored accounts.
#include <utility>

#include "backend/operations/backend_request.h"
#include "backend/records/user.h"

namespace Drennic {

// Returns a reference to the member list itself, so callers clear and fill it in place. Friend
// leaves the switch and shares the final return with any value outside the named ones.
std::vector<Profile>& User::ContactList(eContactType type) {
  switch (type) {
    case eContactType::Request:
      return requests;
    case eContactType::Ignore:
      return ignored;
    case eContactType::Friend:
      break;
  }
  return friends;
}

// Throws when there is no local user or when the id texts differ. Changes to contacts are thus
// limited to the local user's own lists.
void User::RequireLocalUserByIdText() const {
  const std::shared_ptr<User> local = DrennicManager::localUser();
  if (!local || local->IdText() != IdText()) throw NotLocalUserError();
}

void User::AddContact(std::string otherUsername, eContactType type, ResultCallback callback) {
  // The id 0 means that the contact is known by name alone, so SendContact falls back to the
  // username.
  SendContact("save", 0, std::move(otherUsername), type, std::move(callback));
}

void User::AddContact(const Profile& other, eContactType type, ResultCallback callback) {
  SendContact("save", other.id, other.userName, type, std::move(callback));
}

void User::RemoveContact(std::string otherUsername, ResultCallback callback) {
  // A removal names no list: without a type, no State field is sent.
  SendContact("delete", 0, std::move(otherUsername), std::nullopt, std::move(callback));
}

void User::RemoveContact(const Profile& other, ResultCallback callback) {
  SendContact("delete", other.id, other.userName, std::nullopt, std::move(callback));
}

// Adding and removing both end here. Calling it on an account other than the local user's throws,
// whereas a contact with neither id nor name is reported through the callback, so callers must be
// ready for both.
void User::SendContact(std::string_view action, std::int64_t otherId, std::string otherUsername,
                       std::optional<eContactType> type, ResultCallback callback) {
  DrennicManager::Initialized();
  RequireLocalUserByIdText();
  if (otherId <= 0 && otherUsername.empty()) {
    if (callback) callback(false, "No user");
    return;
  }
  engine::WebForm form = ActionForm(action);
  // A positive id is preferred and the name is then not sent, even when the profile has both.
  if (otherId > 0) {
    form.AddField("Id", DecimalText(otherId));
  } else {
    form.AddField("Username", std::move(otherUsername));
  }
  if (type) form.AddField("State", DecimalText(static_cast<int>(*type)));
  // The reply is just reported: the friends, requests and ignored lists in memory stay as they
  // were until LoadContacts runs again.
  PostOperation(kContactsScript, std::move(form), [callback = std::move(callback)](const OperationReply& reply) {
    if (callback) callback(reply.success, reply.error);
  });
}

void User::LoadFriends(SuccessCallback callback) { LoadFriends(eContactType::Friend, std::move(callback)); }

void User::LoadFriends(eContactType type, SuccessCallback callback) {
  // The loaded objects are dropped from the callback because the result is also kept in this
  // user's own list, where the caller can read it.
  LoadContacts(
      type,
      [callback = std::move(callback)](bool success, const std::vector<std::shared_ptr<Profile>>&) {
        if (callback) callback(success);
      },
      [] { return std::make_shared<User>(); });
}

void User::LoadContacts(eContactType type,
                        std::function<void(bool success, const std::vector<std::shared_ptr<Profile>>&)> callback,
                        std::function<std::shared_ptr<Profile>()> makeContact) {
  engine::WebForm form = ActionForm("list");
  // Emptied before the request goes out, so the list reads as empty while waiting and stays empty
  // if the load fails.
  ContactList(type).clear();
  form.AddField("Id", IdText());
  form.AddField("State", DecimalText(static_cast<int>(type)));
  PostForm(kContactsScript, std::move(form),
           [self = Self(), type, callback = std::move(callback), makeContact = std::move(makeContact)](
               const std::string& text, const std::string& error) {
             const std::optional<std::vector<JsonTable>> results = ResultsIn(text, error);
             std::vector<std::shared_ptr<Profile>> loaded;
             if (results) {
               std::vector<Profile>& list = self->ContactList(type);
               // Cleared once more because another load of the same type may have filled it since
               // the request. Without this, two overlapping loads would list each contact twice.
               list.clear();
               for (const JsonTable& result : *results) {
                 loaded.push_back(makeContact());
                 loaded.back()->FromHashtable(result);
                 // The member list stores Profile values, so just the Profile part of the made
                 // object is copied; the callback's list keeps the full object.
                 list.push_back(*loaded.back());
               }
             }
             // Success depends on readable results, not on their number: an empty contact list
             // gives true, a failed request gives false.
             if (callback) callback(results.has_value(), loaded);
           });
}

}  // namespace Drennic
