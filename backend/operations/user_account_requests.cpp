// Requests about accounts: registration and saving, deletion, existence, passwords, loads,
// the search and the random pick.
#include <utility>

#include "backend/json/backend_json_extensions.h"
#include "backend/json/json_writer.h"
#include "backend/operations/backend_request.h"
#include "backend/records/user.h"
#include "backend/transport/backend_digest.h"
#include "engine/text/number_parse.h"

namespace Drennic {
namespace {

// The text argument turns one item into its string, so ids and names share the loop: the ids 3 and
// 8 give "3,8", and an empty list gives an empty string.
template <class T, class Text>
std::string Joined(const std::vector<T>& items, Text text) {
  std::string joined;
  for (const T& item : items) {
    if (!joined.empty()) joined += ',';
    joined += text(item);
  }
  return joined;
}

void ReportResult(const User::ResultCallback& callback, const OperationReply& reply) {
  if (callback) callback(reply.success, reply.error);
}

// Accounts from the JSON text of an array of account objects in a successful reply.
std::vector<std::shared_ptr<User>> AccountsIn(const OperationReply& reply) {
  // Failure, a missing message and unreadable text give an empty list. Elements that are not
  // objects are skipped, so the result can be shorter than the array in the reply.
  std::vector<std::shared_ptr<User>> users;
  if (!reply.success || !reply.message) return users;
  for (const JsonValue& element : arrayListFromJson(*reply.message).value_or(JsonList{})) {
    if (const JsonTable* account = element.AsTable()) users.push_back(std::make_shared<User>(*account));
  }
  return users;
}

// The common path of the loads by id and by name: the field name tells the backend which kind of
// key the joined text holds.
void LoadAccounts(std::string_view field, std::string joined, User::UsersCallback callback) {
  engine::WebForm form = ActionForm("load");
  form.AddField(std::string(field), std::move(joined));
  PostOperation(kUsersScript, std::move(form), [callback = std::move(callback)](const OperationReply& reply) {
    if (callback) callback(AccountsIn(reply));
  });
}

// Adapts a callback for one account to the list callback that LoadAccounts expects. An empty list,
// which also stands for a failed request, becomes null.
User::UsersCallback FirstOf(User::UserCallback callback) {
  return [callback = std::move(callback)](const std::vector<std::shared_ptr<User>>& users) {
    if (callback) callback(users.empty() ? nullptr : users.front());
  };
}

// The factory runs once per result, so the caller decides which kind of object is filled. It must
// not return null, as the new account is used at once.
std::vector<std::shared_ptr<User>> AccountsFrom(const std::vector<JsonTable>& results,
                                                const User::AccountFactory& makeAccount) {
  std::vector<std::shared_ptr<User>> accounts;
  for (const JsonTable& result : results) {
    accounts.push_back(makeAccount());
    accounts.back()->FromHashtable(result);
  }
  return accounts;
}

void AddSearchTerms(engine::WebForm& form, const std::vector<SearchCustomData>& customData) {
  // Empty search terms leave the field out altogether.
  if (std::string terms = SearchCustomData::ToJson(customData); !terms.empty()) {
    form.AddField("CustomData", std::move(terms));
  }
}

}  // namespace

// Registers the account or saves it, depending on the id alone: 0 or less creates, anything above
// updates. Calling it on an account whose id was never loaded therefore tries to register it.
void User::Update(ResultCallback callback) {
  const bool create = id <= 0;
  engine::WebForm form = create ? BareActionForm("create") : ActionForm("update");
  // The password travels just with a registration, as its digest. An update identifies the account
  // by id and leaves the password out, so a changed password member is not saved here;
  // ChangePassword does that.
  if (create) {
    form.AddField("Password", EncryptMD5(password));
  } else {
    form.AddField("Id", IdText());
  }
  form.AddField("Username", userName);
  // An unset email and an empty one are treated alike: neither is sent.
  if (email && !email->empty()) form.AddField("Email", *email);
  std::optional<std::string> data = toJson(customData);
  if (!data) {
    // Sending a part of the custom data would overwrite the stored whole.
    if (callback) callback(false, "Custom data cannot be written as JSON");
    return;
  }
  form.AddField("CustomData", std::move(*data));
  PostOperation(kUsersScript, std::move(form),
                [self = Self(), callback = std::move(callback)](const OperationReply& reply) {
                  // The reply is read back before the callback runs, so the callback already sees
                  // the values the backend returned. Self() is captured to give the handler its
                  // target when the reply arrives.
                  if (reply.success && reply.message) self->FromJson(*reply.message);
                  ReportResult(callback, reply);
                });
}

// Uses the name and password held in this object, so both must be filled in; an account that was
// merely loaded by id may lack the password.
void User::Delete(ResultCallback callback) { Delete(userName, password, std::move(callback)); }

// Expects the plain password, since the digest is made here. Passing a digest would hash it twice
// and it would no longer match.
void User::Delete(std::string username, std::string password, ResultCallback callback) {
  engine::WebForm form = ActionForm("delete");
  form.AddField("Username", std::move(username));
  form.AddField("Password", EncryptMD5(password));
  PostOperation(kUsersScript, std::move(form),
                [callback = std::move(callback)](const OperationReply& reply) { ReportResult(callback, reply); });
}

void User::Exists(std::string username, std::string email,
                  std::function<void(bool exists, const std::string& error)> callback) {
  engine::WebForm form = ActionForm("exists");
  if (!username.empty()) form.AddField("Username", std::move(username));
  if (!email.empty()) form.AddField("Email", std::move(email));
  PostOperation(kUsersScript, std::move(form), [callback = std::move(callback)](const OperationReply& reply) {
    // True needs both a successful reply and a message that parses as true. A failed request also
    // gives false, so the caller has to look at the error before taking the name or email as free.
    const bool exists = reply.success && engine::TryParseBool(reply.message.value_or("")).value_or(false);
    if (callback) callback(exists, reply.error);
  });
}

void User::ResetPassword(ResultCallback callback) { ResetPassword(id, std::string(), std::move(callback)); }
void User::ResetPassword(std::int64_t id, ResultCallback callback) {
  ResetPassword(id, std::string(), std::move(callback));
}
void User::ResetPassword(std::string username, ResultCallback callback) {
  // The id 0 steers the shared overload to its username branch.
  ResetPassword(0, std::move(username), std::move(callback));
}

// The other overloads end here. A positive id wins and the username is then ignored: (5, "ann")
// sends just Id 5, while (0, "ann") sends the username.
void User::ResetPassword(std::int64_t id, std::string username, ResultCallback callback) {
  engine::WebForm form = ActionForm("reset_pwd");
  if (id > 0) {
    form.AddField("Id", DecimalText(id));
  } else if (!username.empty()) {
    form.AddField("Username", std::move(username));
  }
  PostOperation(kUsersScript, std::move(form),
                [callback = std::move(callback)](const OperationReply& reply) { ReportResult(callback, reply); });
}

void User::ChangePassword(std::string newPassword, ResultCallback callback) {
  // The username and code stay empty because the overload below leaves both out when this account
  // is the authenticated local user.
  ChangePassword(id, std::string(), std::string(), std::move(newPassword),
                 [self = Self(), callback = std::move(callback)](bool success, const std::string& message) {
                   // On success the second argument is the reply's message, which carries the
                   // account as JSON, so it is read into this object before being passed on.
                   if (success) self->FromJson(message);
                   if (callback) callback(success, message);
                 });
}

void User::ChangePassword(std::int64_t id, std::string username, std::string code, std::string newPassword,
                          ResultCallback callback) {
  engine::WebForm form = ActionForm("change_pwd");
  form.AddField("Password", EncryptMD5(newPassword));
  const std::shared_ptr<User> local = DrennicManager::localUser();
  // The authenticated local user changes their own password with the new digest alone. For another
  // account, or when nobody is logged in, the form names the account and adds the code. With local
  // id 5, a call for 5 sends just Password, while one for 9 adds Id and Code.
  if (!(local && local->authenticated && local->id == id)) {
    if (id > 0) {
      form.AddField("Id", DecimalText(id));
    } else if (!username.empty()) {
      form.AddField("Username", std::move(username));
    }
    form.AddField("Code", std::move(code));
  }
  PostOperation(kUsersScript, std::move(form), [callback = std::move(callback)](const OperationReply& reply) {
    // The second argument has two roles: the reply's message when there is one, otherwise the
    // error text. Callers tell them apart by the success flag.
    if (callback) callback(reply.success, reply.message.value_or(reply.error));
  });
}

void User::Load(const std::vector<std::int64_t>& ids, UsersCallback callback) {
  // The list goes out as one comma-separated field, so many accounts cost a single request.
  LoadAccounts("Ids", Joined(ids, DecimalText), std::move(callback));
}

void User::Load(const std::vector<std::string>& usernames, UsersCallback callback) {
  LoadAccounts("Usernames", Joined(usernames, [](const std::string& name) { return name; }), std::move(callback));
}

void User::Load(std::int64_t id, UserCallback callback) {
  // A single load is a list load with one entry; FirstOf turns the result back into one account or
  // null.
  Load(std::vector<std::int64_t>{id}, FirstOf(std::move(callback)));
}

void User::Load(const std::string& username, UserCallback callback) {
  Load(std::vector<std::string>{username}, FirstOf(std::move(callback)));
}

// Refreshes the given objects in place instead of creating new ones for the caller. The pointers
// must not be null, as each id is read without a check.
void User::Load(const std::vector<std::shared_ptr<User>>& users, SuccessCallback callback) {
  // Nothing to load counts as success and needs no request. Without this exit the empty result
  // would be reported as a failure.
  if (users.empty()) {
    if (callback) callback(true);
    return;
  }
  std::vector<std::int64_t> ids;
  for (const std::shared_ptr<User>& user : users) ids.push_back(user->id);
  // The list of pointers is copied into the handler, which keeps the accounts alive until the
  // reply.
  Load(ids, [users, callback = std::move(callback)](const std::vector<std::shared_ptr<User>>& loaded) {
    for (const std::shared_ptr<User>& account : loaded) {
      // Matching goes by id, so the order of the reply does not matter and an account given twice
      // is refreshed twice. Accounts missing from the reply keep their old values.
      for (const std::shared_ptr<User>& user : users) {
        if (user->id == account->id) user->FromUser(*account);
      }
    }
    // True means that at least one account came back, not all of them: three asked for and one
    // returned still gives true.
    if (callback) callback(!loaded.empty());
  });
}

void User::Load(SuccessCallback callback) {
  // The new account in the reply is just a source to copy from; this object stays the same one and
  // is left untouched when nothing came back.
  Load(std::vector<std::int64_t>{id},
       [self = Self(), callback = std::move(callback)](const std::vector<std::shared_ptr<User>>& loaded) {
         if (!loaded.empty()) self->FromUser(*loaded.front());
         if (callback) callback(!loaded.empty());
       });
}

void User::Search(std::string username, std::string email, const std::vector<SearchCustomData>& customData,
                  bool isOnline, std::int32_t pageNumber, std::int32_t limit, ListCallback<User> callback,
                  AccountFactory makeAccount) {
  engine::WebForm form = ActionForm("search");
  form.AddField("Limit", DecimalText(limit));
  form.AddField("Page", DecimalText(pageNumber));
  // Sent just to narrow the search to accounts online. When false, the field is absent and both
  // kinds can be found.
  if (isOnline) form.AddField("Online", "1");
  if (!username.empty()) form.AddField("Username", std::move(username));
  if (!email.empty()) form.AddField("Email", std::move(email));
  AddSearchTerms(form, customData);
  PostForm(kUsersScript, std::move(form),
           [callback = std::move(callback), makeAccount = std::move(makeAccount)](const std::string& text,
                                                                                  const std::string& error) {
             const ListReply reply = ReadListReply(text, error);
             // The callback runs after a failed request as well and gets no error text, just the
             // accounts, total and pages read from the reply.
             if (callback) callback(AccountsFrom(reply.results, makeAccount), reply.total, reply.pages);
           });
}

void User::RandomPick(const std::vector<SearchCustomData>& customData, std::int32_t count, UsersCallback callback,
                      AccountFactory makeAccount) {
  engine::WebForm form = ActionForm("random");
  AddSearchTerms(form, customData);
  form.AddField("Count", DecimalText(count));
  PostForm(kUsersScript, std::move(form),
           [callback = std::move(callback), makeAccount = std::move(makeAccount)](const std::string& text,
                                                                                  const std::string& error) {
             // Reads the same list reply as Search but drops the total and page count, which mean
             // nothing for a random pick.
             if (callback) callback(AccountsFrom(ReadListReply(text, error).results, makeAccount));
           });
}

}  // namespace Drennic
