#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/peers/server/peer_database.h"

namespace peers {

struct BackendAccount {
  std::int64_t id = 0;
  std::string username;
  std::string passwordDigest;
  std::string email;
  nlohmann::json customData = nlohmann::json::object();
  std::string sessionToken;  // empty while signed out
  std::string lastSeen;      // "yyyy-MM-dd HH:mm:ss", local time
};

// The backend's accounts, their sessions and platform links, in the shared database. Names are
// unique without regard to case.
class BackendAccounts {
 public:
  explicit BackendAccounts(PeerDatabase& database);

  // None when the name is taken or empty.
  std::optional<BackendAccount> Create(const std::string& username, const std::string& passwordDigest,
                                       const std::string& email, const nlohmann::json& customData);
  std::optional<BackendAccount> FindById(std::int64_t id);
  std::optional<BackendAccount> FindByName(const std::string& username);
  std::optional<BackendAccount> FindByCredentials(const std::string& username, const std::string& passwordDigest);
  std::optional<BackendAccount> FindByPlatform(const std::string& platformKey, const std::string& platformId);
  // Every account, in id order.
  std::vector<BackendAccount> All();

  // A fresh session token for the account, replacing any earlier one.
  std::string OpenSession(std::int64_t id);
  void CloseSession(std::int64_t id);
  // True when `token` is the open session of account `id`; marks the account as seen.
  bool HasSession(std::int64_t id, std::string_view token);

  // False when the new name belongs to another account.
  bool Update(std::int64_t id, const std::string& username, const std::string& email, const nlohmann::json& customData);
  void SetPassword(std::int64_t id, const std::string& passwordDigest);
  void Delete(std::int64_t id);
  // A new six-digit reset code for the account; the code that changes the password once.
  std::string IssueResetCode(std::int64_t id);
  bool TakeResetCode(std::int64_t id, std::string_view code);
  void LinkPlatform(std::int64_t id, const std::string& platformKey, const std::string& platformId);

  // The account object of replies; the session token only for the account's own sign-in.
  nlohmann::json Json(const BackendAccount& account, bool withSession);

 private:
  std::optional<BackendAccount> FindWhere(std::string_view condition, const std::vector<SqlValue>& parameters);

  PeerDatabase& database_;
};

// The peer's local time, `secondsAgo` back, in the backend's date form.
std::string BackendNow(std::int64_t secondsAgo = 0);

}  // namespace peers
