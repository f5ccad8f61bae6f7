/*
 * Turns form posts into operations on the shared account store, picking the handler by the action
 * field. Actions are wrapped either by the signed check or by the signed-in check, which also
 * hands over an account. The handlers keep no state of their own: they check the fields, call the
 * store and wrap its result. Failures are told inside the reply with success set to false, so the
 * store's empty results are tested at each step.
 */
#include "tools/peers/server/backend/users_script.h"

#include <algorithm>
#include <random>

#include "tools/peers/server/backend/account_filter.h"

namespace peers {
UsersScript::UsersScript(PeerRoutes& routes, BackendAccounts& accounts, const BackendChecks& checks)
    : accounts_(accounts), checks_(checks) {
  // Both helpers adapt a member function to the action signature. The returned closures copy this
  // and the member pointer, so the helpers may end with the constructor, but the object itself
  // must live as long as the routes.
  auto signedIn = [this](auto method) {
    return checks_.SignedIn(
        [this, method](const auto& request, const auto& user) { return (this->*method)(request, user); });
  };
  auto open = [this](auto method) {
    return checks_.Signed([this, method](const auto& request) { return (this->*method)(request); });
  };
  AddBackendScript(
      routes, "users.php",
      {{"login", open(&UsersScript::Login)},
       {"create", open(&UsersScript::Create)},
       {"update", signedIn(&UsersScript::Update)},
       {"delete", open(&UsersScript::Delete)},
       {"load", open(&UsersScript::Load)},
       {"exists", open(&UsersScript::Exists)},
       {"reset_pwd", open(&UsersScript::ResetPassword)},
       {"change_pwd", open(&UsersScript::ChangePassword)},
       {"link_account", checks_.SignedIn([this](const auto& request, const auto&) { return LinkAccount(request); })},
       {"link_platform", signedIn(&UsersScript::LinkPlatform)},
       {"login_platform", open(&UsersScript::LoginPlatform)},
       {"search", open(&UsersScript::Search)},
       {"random", open(&UsersScript::Random)},
       {"logout", open(&UsersScript::Logout)}});
}

// The account is serialized from what OpenSession returned, not from the argument, because the
// argument was read before the session existed.
nlohmann::json UsersScript::SignIn(const BackendAccount& account) {
  const auto signedIn = accounts_.OpenSession(account.id);
  if (!signedIn) return NoSuchUser();
  return Accepted(accounts_.Json(*signedIn, true));
}

nlohmann::json UsersScript::Login(const httplib::Request& request) {
  const std::optional<std::string> digest = PasswordDigestField(request);
  if (!digest) return OperationReply(false, "Password must be an MD5 digest");
  const auto account = accounts_.FindByCredentials(FieldValue(request, "Username"), *digest);
  if (!account) return OperationReply(false, "Wrong user name or password");
  return SignIn(*account);
}

nlohmann::json UsersScript::Create(const httplib::Request& request) {
  const std::optional<std::string> digest = PasswordDigestField(request);
  if (!digest) return OperationReply(false, "Password must be an MD5 digest");
  const std::optional<nlohmann::json> data = ObjectField(request, "CustomData");
  if (!data) return OperationReply(false, "CustomData must be a JSON object");
  const std::string username = FieldValue(request, "Username");
  if (username.empty()) return OperationReply(false, "Username is required");
  // Registering opens no session, so the client still has to log in. The fields are checked first,
  // which leaves a taken name as the reported reason when the store creates nothing.
  const auto account = accounts_.Create(username, *digest, FieldValue(request, "Email"), *data);
  if (!account) return OperationReply(false, "Username already taken");
  return Accepted(accounts_.Json(*account, false));
}

nlohmann::json UsersScript::Update(const httplib::Request& request, const BackendAccount& user) {
  // An empty optional differs from every number, so a request without a usable Id is refused like
  // one with a foreign id.
  if (IntegerField(request, "Id") != user.id) return OperationReply(false, "Only the signed-in account can be saved");
  const std::optional<nlohmann::json> data = ObjectField(request, "CustomData");
  if (!data) return OperationReply(false, "CustomData must be a JSON object");
  const std::string username = FieldValue(request, "Username");
  if (username.empty()) return OperationReply(false, "Username is required");
  if (!accounts_.Update(user.id, username, FieldValue(request, "Email"), *data)) {
    return OperationReply(false, "Username already taken");
  }
  // The user argument was read before the update, so the account is loaded again to reply with the
  // saved values.
  const auto saved = accounts_.FindById(user.id);
  if (!saved) return NoSuchUser();
  return Accepted(accounts_.Json(*saved, false));
}

nlohmann::json UsersScript::Delete(const httplib::Request& request) {
  const std::optional<std::string> digest = PasswordDigestField(request);
  const auto account = digest ? accounts_.FindByCredentials(FieldValue(request, "Username"), *digest) : std::nullopt;
  if (!account) return OperationReply(false, "Wrong user name or password");
  if (!accounts_.Delete(account->id)) return NoSuchUser();
  return OperationReply(true, "");
}

nlohmann::json UsersScript::Load(const httplib::Request& request) {
  nlohmann::json found = nlohmann::json::array();
  // Accounts found by id come first, then those found by name. Unknown entries are skipped, so the
  // result can be shorter than the request, and an account named both ways appears twice. strtoll
  // turns text without leading digits into 0.
  for (const std::string& id : ListField(request, "Ids")) {
    if (const auto account = accounts_.FindById(std::strtoll(id.c_str(), nullptr, 10))) {
      found.push_back(accounts_.Json(*account, false));
    }
  }
  for (const std::string& name : ListField(request, "Usernames")) {
    if (const auto account = accounts_.FindByName(name)) found.push_back(accounts_.Json(*account, false));
  }
  return Accepted(found);
}

nlohmann::json UsersScript::Exists(const httplib::Request& request) {
  const std::string username = FieldValue(request, "Username");
  const std::string email = FieldValue(request, "Email");
  if (username.empty() && email.empty()) return OperationReply(false, "Username or Email is required");
  const auto accounts = accounts_.All();
  // Either match is enough. Blank fields are left out of the test, otherwise an empty Email would
  // match an account stored without one. The answer is the message text, while success only tells
  // that the question was valid.
  const bool exists =
      (!username.empty() && accounts_.FindByName(username)) ||
      (!email.empty() && std::any_of(accounts.begin(), accounts.end(),
                                     [&](const BackendAccount& account) { return account.email == email; }));
  return OperationReply(true, exists ? "true" : "false");
}

nlohmann::json UsersScript::ResetPassword(const httplib::Request& request) {
  const std::optional<std::int64_t> id = IntegerField(request, "Id");
  const auto account = id ? accounts_.FindById(*id) : accounts_.FindByName(FieldValue(request, "Username"));
  if (!account) return NoSuchUser();
  // A real backend mails the code; the peer keeps it for whoever reads its database.
  accounts_.IssueResetCode(account->id);
  return OperationReply(true, "");
}

nlohmann::json UsersScript::ChangePassword(const httplib::Request& request) {
  const std::optional<std::string> digest = PasswordDigestField(request);
  if (!digest) return OperationReply(false, "Password must be an MD5 digest");
  std::optional<BackendAccount> account;
  // The presence of Code picks the way in, even when its value is empty: with it the account is
  // named by Id or Username, without it by the session in UID and UGUID. The digest is tested
  // before either, so a malformed password never reaches TakeResetCode.
  if (request.has_param("Code")) {
    const std::optional<std::int64_t> id = IntegerField(request, "Id");
    account = id ? accounts_.FindById(*id) : accounts_.FindByName(FieldValue(request, "Username"));
    if (!account || !accounts_.TakeResetCode(account->id, FieldValue(request, "Code"))) {
      return OperationReply(false, "Invalid reset code");
    }
  } else {
    const std::optional<std::int64_t> uid = IntegerField(request, "UID");
    account = uid ? accounts_.FindBySession(*uid, FieldValue(request, "UGUID")) : std::nullopt;
    if (!account) return OperationReply(false, "Not signed in");
  }
  if (!accounts_.SetPassword(account->id, *digest)) return NoSuchUser();
  return Accepted(accounts_.Json(*account, false));
}

// The signed-in check guards this action, but its account is not passed on; the session is opened
// for the account whose credentials were sent.
nlohmann::json UsersScript::LinkAccount(const httplib::Request& request) {
  const std::optional<std::string> digest = PasswordDigestField(request);
  const auto account = digest ? accounts_.FindByCredentials(FieldValue(request, "Username"), *digest) : std::nullopt;
  if (!account) return OperationReply(false, "Wrong user name or password");
  return SignIn(*account);
}

nlohmann::json UsersScript::LinkPlatform(const httplib::Request& request, const BackendAccount& user) {
  const std::string key = FieldValue(request, "PlatformKey");
  const std::string id = FieldValue(request, "PlatformId");
  if (key.empty() || id.empty()) return OperationReply(false, "PlatformKey and PlatformId are required");
  accounts_.LinkPlatform(user.id, key, id);
  return Accepted(accounts_.Json(user, true));
}

nlohmann::json UsersScript::LoginPlatform(const httplib::Request& request) {
  const auto account = accounts_.FindByPlatform(FieldValue(request, "PlatformKey"), FieldValue(request, "PlatformId"));
  if (!account) return OperationReply(false, "No account is linked to this platform");
  return SignIn(*account);
}

nlohmann::json UsersScript::Search(const httplib::Request& request) {
  const std::optional<AccountFilter> filter = AccountFilter::FromRequest(request);
  if (!filter) return OperationReply(false, "CustomData must be a JSON array of search terms");
  std::vector<nlohmann::json> matches;
  for (const BackendAccount& account : accounts_.All()) {
    if (filter->Matches(account)) matches.push_back(accounts_.Json(account, false));
  }
  // Limit and Page are raised to at least 1, which keeps the page count from dividing by zero and
  // the start index from going negative.
  const std::int64_t limit = std::max<std::int64_t>(IntegerField(request, "Limit").value_or(10), 1);
  const std::int64_t page = std::max<std::int64_t>(IntegerField(request, "Page").value_or(1), 1);
  const auto total = static_cast<std::int64_t>(matches.size());
  nlohmann::json results = nlohmann::json::array();
  // With 23 matches, limit 10 and page 3 the loop runs from 20 to 22, and pages is (23 + 9) / 10 =
  // 3. A page past the end starts beyond total and gives an empty array.
  for (std::int64_t i = (page - 1) * limit; i < std::min(total, page * limit); ++i) results.push_back(matches[i]);
  return {{"total", total}, {"pages", (total + limit - 1) / limit}, {"results", std::move(results)}};
}

nlohmann::json UsersScript::Random(const httplib::Request& request) {
  const std::optional<AccountFilter> filter = AccountFilter::FromRequest(request);
  if (!filter) return OperationReply(false, "CustomData must be a JSON array of search terms");
  std::vector<BackendAccount> matches = accounts_.All();
  std::erase_if(matches, [&](const BackendAccount& account) { return !filter->Matches(account); });
  std::shuffle(matches.begin(), matches.end(), std::mt19937(std::random_device{}()));
  // The count is raised to 0 before it becomes unsigned, since a negative one would turn into a
  // huge size. From 5 shuffled matches, Count 3 keeps 3, Count 8 keeps 5 and Count -1 keeps none.
  matches.resize(
      std::min<std::size_t>(matches.size(), std::max<std::int64_t>(IntegerField(request, "Count").value_or(1), 0)));
  nlohmann::json results = nlohmann::json::array();
  for (const BackendAccount& account : matches) results.push_back(accounts_.Json(account, false));
  // Here total is the number picked, not the number that matched as in Search. It stands first
  // because braced items are evaluated in order and results is moved from afterwards.
  return {{"total", results.size()}, {"results", std::move(results)}};
}

nlohmann::json UsersScript::Logout(const httplib::Request& request) {
  const std::optional<std::int64_t> uid = IntegerField(request, "UID");
  // CloseSession takes the account id alone, so the token has to be matched against it here first.
  if (!uid || !accounts_.FindBySession(*uid, FieldValue(request, "UGUID")))
    return OperationReply(false, "Not signed in");
  accounts_.CloseSession(*uid);
  return OperationReply(true, "");
}

}  // namespace peers
