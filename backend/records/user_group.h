#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/json/json_value.h"
#include "backend/records/record_list.h"
#include "backend/records/user.h"

namespace Drennic {

// A group of accounts with its owner and free-form data. Its requests need only the kept
// manager; a group that saves itself is held by std::shared_ptr, so the reply finds it.
struct UserGroup : std::enable_shared_from_this<UserGroup> {
  using ResultCallback = User::ResultCallback;
  using GroupsCallback =
      std::function<void(const std::vector<std::shared_ptr<UserGroup>>& groups, const std::string& error)>;

  UserGroup() = default;
  // Text that is not a JSON object leaves the defaults.
  explicit UserGroup(std::string_view json);
  explicit UserGroup(const JsonTable& table) { FromHashtable(table); }

  std::int64_t id = 0;
  std::string name;
  std::int64_t idOwner = 0;
  std::optional<User> owner;  // from "OwnerAI", the JSON text of the owner's account
  JsonTable customData;
  std::vector<User> users;

  void FromJson(std::string_view text);
  // "CustomData" and "Users" are replaced (by empty ones when absent or unreadable).
  void FromHashtable(const JsonTable& table);

  // The groups an account owns, or is a member of. An id of 1 or more is sent, else the name.
  static void Load(std::int64_t idOwner, GroupsCallback callback);
  static void Load(std::string usernameOwner, GroupsCallback callback);
  static void LoadMembership(std::int64_t idMember, GroupsCallback callback);
  static void LoadMembership(std::string usernameMember, GroupsCallback callback);
  // Sends neither the name nor the page: what the backend expects for a listing by name is
  // open, so it lists as an empty owner and member would.
  static void Load(std::string groupName, std::int32_t pageNumber, std::int32_t limit,
                   PagedListCallback<UserGroup> callback);

  // The members go as "IdUser" (the ids of 1 or more) when any has an id, else as "Username".
  void Save(ResultCallback callback);
  void Delete(ResultCallback callback);
  // The local user; without a signed-in one the callback gets (false, "User is not
  // authenticated") and nothing is sent.
  void Join(ResultCallback callback);
  void Join(const std::vector<std::int64_t>& ids, ResultCallback callback);
  void Join(const std::vector<std::string>& names, ResultCallback callback);
  void Join(const std::vector<std::int64_t>& ids, const std::vector<std::string>& names, ResultCallback callback);
  void Leave(ResultCallback callback);
  void Leave(const std::vector<std::int64_t>& ids, ResultCallback callback);
  void Leave(const std::vector<std::string>& names, ResultCallback callback);
  void Leave(const std::vector<std::int64_t>& ids, const std::vector<std::string>& names, ResultCallback callback);

 private:
  static void LoadList(std::int64_t idOwner, std::string usernameOwner, std::int64_t idMember,
                       std::string usernameMember, PagedListCallback<UserGroup> callback);
  void SendMembers(std::string_view action, const std::vector<std::int64_t>& ids, const std::vector<std::string>& names,
                   ResultCallback callback);
  void SendLocalUser(std::string_view action, ResultCallback callback);
};

// The error of a request that only a signed-in local user may make.
inline constexpr std::string_view kUserNotAuthenticated = "User is not authenticated";

}  // namespace Drennic
