#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "backend/json/json_value.h"
#include "backend/records/drennic_enums.h"
#include "backend/records/profile.h"
#include "backend/records/search_custom_data.h"
#include "engine/services/social.h"

namespace Drennic {

// An account that can sign in; the local, signed-in account is one. Its requests (login,
// registration, saves, passwords, contacts) go through the manager and raise
// NotInitializedError before the server information has arrived. A request keeps its account
// alive until the reply is read, so accounts that send requests are held by std::shared_ptr.
class User : public Profile, public std::enable_shared_from_this<User> {
 public:
  using ResultCallback = engine::SocialCallbackWithError;
  using SuccessCallback = engine::SocialCallback;
  using UsersCallback = std::function<void(const std::vector<std::shared_ptr<User>>& users)>;
  using UserCallback = std::function<void(const std::shared_ptr<User>& user)>;
  using AccountFactory = std::function<std::shared_ptr<User>()>;
  template <class T>
  using ListCallback =
      std::function<void(const std::vector<std::shared_ptr<T>>& items, std::int32_t total, std::int32_t pages)>;

  User() = default;
  // Only a real bool picks this one, so a JSON text given as a literal never reads as a flag.
  explicit User(std::same_as<bool> auto isAuthenticated) : authenticated(isAuthenticated) {}
  explicit User(std::string_view json) { FromJson(json); }
  explicit User(const JsonTable& table) { FromHashtable(table); }

  // The clear password, set by the caller before a request that needs it; it only ever travels
  // as a digest and is never stored.
  std::string password;
  std::vector<Profile> friends;
  std::vector<Profile> ignored;
  std::vector<Profile> requests;
  bool authenticated = false;

  bool underage() const { return false; }

  // Copies the other account's id, name, token, last-seen date, e-mail and custom data through
  // this account's own mapping; password, contacts, platforms and the flag stay as they are.
  void FromUser(const User& other);

  // Login by name and password. An account in the reply signs this user in and makes it the
  // platform's local user; a success without one fails with "Invalid account in reply".
  void Authenticate(std::string password, ResultCallback callback);
  // The same with the held password, passing on only the success flag.
  void Authenticate(SuccessCallback callback);
  // Creates the account when it has no id yet, else saves its name, e-mail and custom data.
  void Update(ResultCallback callback);
  void Delete(ResultCallback callback);
  void ResetPassword(ResultCallback callback);
  // On success the account is filled from the reply.
  void ChangePassword(std::string newPassword, ResultCallback callback);
  // Local user only; signs in as the login does.
  void LinkAccount(std::string username, std::string password, ResultCallback callback);
  void LinkPlatform(std::string platformKey, std::string platformId, ResultCallback callback);
  // Signs this account in, and makes a new T filled from the same reply the local user.
  template <std::derived_from<User> T = User>
  void AuthenticatePlatform(std::string platformKey, std::string platformId, ResultCallback callback) {
    AuthenticatePlatform(std::move(platformKey), std::move(platformId), std::move(callback),
                         [] { return std::make_shared<T>(); });
  }
  // Empties the list of that type at once; true once the reply's "results" replaced it.
  void LoadFriends(SuccessCallback callback);
  void LoadFriends(eContactType type, SuccessCallback callback);
  // The same, handing over the contacts of that type as new T's read from the reply (empty on
  // a failure); the list itself keeps their account fields.
  template <std::derived_from<Profile> T>
  void LoadFriends(
      eContactType type,
      std::type_identity_t<std::function<void(bool success, const std::vector<std::shared_ptr<T>>&)>> callback) {
    LoadContacts(
        type,
        [callback = std::move(callback)](bool success, const std::vector<std::shared_ptr<Profile>>& items) {
          if (callback) callback(success, Downcast<T>(items));
        },
        [] { return std::make_shared<T>(); });
  }
  // Reloads this account by its id; true when it came back.
  void Load(SuccessCallback callback);
  // Local user only. With neither an id nor a name the callback gets (false, "No user").
  void AddContact(std::string otherUsername, eContactType type, ResultCallback callback);
  void AddContact(const Profile& other, eContactType type, ResultCallback callback);
  void RemoveContact(std::string otherUsername, ResultCallback callback);
  void RemoveContact(const Profile& other, ResultCallback callback);

  static void Delete(std::string username, std::string password, ResultCallback callback);
  static void Exists(std::string username, std::string email,
                     std::function<void(bool exists, const std::string& error)> callback);
  static void ResetPassword(std::int64_t id, ResultCallback callback);
  static void ResetPassword(std::string username, ResultCallback callback);
  static void ResetPassword(std::int64_t id, std::string username, ResultCallback callback);
  // For the signed-in user's own id only the new password is sent; otherwise "Id" (or
  // "Username") and the reset code. The error is the reply's "message" whatever the success.
  static void ChangePassword(std::int64_t id, std::string username, std::string code, std::string newPassword,
                             ResultCallback callback);
  // The accounts that came back; empty on any failure.
  static void Load(const std::vector<std::int64_t>& ids, UsersCallback callback);
  static void Load(const std::vector<std::string>& usernames, UsersCallback callback);
  static void Load(std::int64_t id, UserCallback callback);
  static void Load(const std::string& username, UserCallback callback);
  // Copies each returned account into every given one with its id; true when anything came back.
  static void Load(const std::vector<std::shared_ptr<User>>& users, SuccessCallback callback);
  // The search: one page of accounts matching the given name, e-mail and custom-data terms.
  template <std::derived_from<User> T = User>
  static void Load(std::string username, std::string email, const std::vector<SearchCustomData>& customData,
                   bool isOnline, std::int32_t pageNumber, std::int32_t limit,
                   std::type_identity_t<ListCallback<T>> callback) {
    Search(
        std::move(username), std::move(email), customData, isOnline, pageNumber, limit,
        [callback = std::move(callback)](const std::vector<std::shared_ptr<User>>& items, std::int32_t total,
                                         std::int32_t pages) { callback(Downcast<T>(items), total, pages); },
        [] { return std::make_shared<T>(); });
  }
  template <std::derived_from<User> T = User>
  static void Random(const std::vector<SearchCustomData>& customData, std::int32_t count,
                     std::type_identity_t<std::function<void(const std::vector<std::shared_ptr<T>>& items)>> callback) {
    RandomPick(
        customData, count,
        [callback = std::move(callback)](const std::vector<std::shared_ptr<User>>& items) {
          callback(Downcast<T>(items));
        },
        [] { return std::make_shared<T>(); });
  }

 private:
  template <class T, class Base>
  static std::vector<std::shared_ptr<T>> Downcast(const std::vector<std::shared_ptr<Base>>& items) {
    std::vector<std::shared_ptr<T>> typed;
    for (const std::shared_ptr<Base>& item : items) typed.push_back(std::static_pointer_cast<T>(item));
    return typed;
  }
  void LoadContacts(eContactType type,
                    std::function<void(bool success, const std::vector<std::shared_ptr<Profile>>&)> callback,
                    std::function<std::shared_ptr<Profile>()> makeContact);
  std::shared_ptr<User> Self();
  std::vector<Profile>& ContactList(eContactType type);
  void RequireLocalUserById() const;
  void RequireLocalUserByIdText() const;
  void SendContact(std::string_view action, std::int64_t otherId, std::string otherUsername,
                   std::optional<eContactType> type, ResultCallback callback);
  void AuthenticatePlatform(std::string platformKey, std::string platformId, ResultCallback callback,
                            AccountFactory makeLocalUser);
  static void Search(std::string username, std::string email, const std::vector<SearchCustomData>& customData,
                     bool isOnline, std::int32_t pageNumber, std::int32_t limit, ListCallback<User> callback,
                     AccountFactory makeAccount);
  static void RandomPick(const std::vector<SearchCustomData>& customData, std::int32_t count, UsersCallback callback,
                         AccountFactory makeAccount);
};

}  // namespace Drennic
