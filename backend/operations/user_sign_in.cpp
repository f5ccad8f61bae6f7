// Requests that sign an account in: login, linking an account or a platform, platform login.
#include <utility>

#include "backend/operations/backend_request.h"
#include "backend/records/user.h"
#include "backend/social/drennic_platform.h"
#include "backend/transport/backend_digest.h"

namespace Drennic {
namespace {

// Signs `user` in from the reply's account and makes `localUser` (often the same) the
// platform's local user. A reply that reads as success without a stored account is a failure:
// signing in to nothing would leave a local user that every later request fails for.
void CompleteSignIn(const OperationReply& reply, const std::shared_ptr<User>& user,
                    const std::shared_ptr<User>& localUser, const User::ResultCallback& callback) {
  if (!reply.success) {
    if (callback) callback(false, reply.error);
    return;
  }
  // The account is extracted before either user is changed, so a failed sign-in leaves both
  // objects and the platform's local user as they were.
  const std::optional<JsonTable> account = AccountIn(reply);
  if (!account) {
    if (callback) callback(false, std::string(kInvalidAccountInReply));
    return;
  }
  user->authenticated = true;
  user->FromHashtable(*account);
  // Compares the pointers, not the ids: one shared object is filled once, while two separate
  // objects are each filled from the same table.
  if (localUser != user) {
    localUser->authenticated = true;
    localUser->FromHashtable(*account);
  }
  // Runs after the fill and before the callback, so the platform receives a complete account and
  // the callback runs with that step done.
  DrennicManager::platform()->SetLocalUser(localUser);
  if (callback) callback(true, std::string());
}

}  // namespace

// Gives reply handlers an owning pointer, which keeps the account alive until the reply has been
// handled. An account on the stack, or one still in its constructor, has no shared owner and
// throws.
std::shared_ptr<User> User::Self() {
  std::shared_ptr<User> self = weak_from_this().lock();
  if (!self) throw std::logic_error("An account that sends requests must be held by std::shared_ptr");
  return self;
}

// Compares ids, so a second object with the local user's id passes too. With no local user at all
// it throws.
void User::RequireLocalUserById() const {
  const std::shared_ptr<User> local = DrennicManager::localUser();
  if (!local || local->id != id) throw NotLocalUserError();
}

void User::Authenticate(std::string password, ResultCallback callback) {
  engine::WebForm form = BareActionForm("login");
  form.AddField("Username", userName);
  form.AddField("Password", EncryptMD5(password));
  // Self() is evaluated while the arguments are built, so an account without a shared owner throws
  // before anything is posted.
  PostOperation(kUsersScript, std::move(form),
                [self = Self(), callback = std::move(callback)](const OperationReply& reply) {
                  CompleteSignIn(reply, self, self, callback);
                });
}

// Signs in with the password stored in the account and drops the error text. The wrapper itself is
// never empty, so the caller's callback has to be tested inside it.
void User::Authenticate(SuccessCallback callback) {
  Authenticate(password, [callback = std::move(callback)](bool success, const std::string&) {
    if (callback) callback(success);
  });
}

void User::LinkAccount(std::string username, std::string password, ResultCallback callback) {
  DrennicManager::Initialized();
  // A mismatch leaves as an exception before the form is built; the callback is not run for it. On
  // success the reply makes this object the local user, even if another object with the same id
  // held that place.
  RequireLocalUserById();
  engine::WebForm form = ActionForm("link_account");
  form.AddField("Username", std::move(username));
  form.AddField("Password", EncryptMD5(password));
  PostOperation(kUsersScript, std::move(form),
                [self = Self(), callback = std::move(callback)](const OperationReply& reply) {
                  CompleteSignIn(reply, self, self, callback);
                });
}

void User::LinkPlatform(std::string platformKey, std::string platformId, ResultCallback callback) {
  DrennicManager::Initialized();
  RequireLocalUserById();
  engine::WebForm form = ActionForm("link_platform");
  form.AddField("PlatformKey", std::move(platformKey));
  form.AddField("PlatformId", std::move(platformId));
  PostOperation(kUsersScript, std::move(form),
                [self = Self(), callback = std::move(callback)](const OperationReply& reply) {
                  CompleteSignIn(reply, self, self, callback);
                });
}

// The factory runs when the reply arrives, before success is checked, so it is called for failed
// replies as well. On success its result must not be null: a distinct object is filled alongside
// this one and becomes the local user, while returning this same account skips the second fill.
void User::AuthenticatePlatform(std::string platformKey, std::string platformId, ResultCallback callback,
                                AccountFactory makeLocalUser) {
  engine::WebForm form = BareActionForm("login_platform");
  form.AddField("PlatformKey", std::move(platformKey));
  form.AddField("PlatformId", std::move(platformId));
  PostOperation(kUsersScript, std::move(form),
                [self = Self(), callback = std::move(callback), makeLocalUser = std::move(makeLocalUser)](
                    const OperationReply& reply) { CompleteSignIn(reply, self, makeLocalUser(), callback); });
}

}  // namespace Drennic
