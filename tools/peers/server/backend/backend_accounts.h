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

  // The account with a fresh session token (32 random lower-case hexadecimal digits) that
  // replaces any earlier one; none when the account is gone.
  std::optional<BackendAccount> OpenSession(std::int64_t id);
  void CloseSession(std::int64_t id);
  // The account `id` when `token` is its open session, marked as seen; none otherwise.
  std::optional<BackendAccount> FindBySession(std::int64_t id, std::string_view token);

  // False when the new name belongs to another account. An account that is gone stays gone.
  bool Update(std::int64_t id, const std::string& username, const std::string& email, const nlohmann::json& customData);
  // False when the account is gone.
  bool SetPassword(std::int64_t id, const std::string& passwordDigest);
  // The account with its platform links; false when it was gone already.
  bool Delete(std::int64_t id);
  // A new random six-digit reset code for the account, replacing any earlier one. It changes the
  // password once, and is void after kResetAttempts tries that did not give it.
  std::string IssueResetCode(std::int64_t id);
  bool TakeResetCode(std::int64_t id, std::string_view code);
  static constexpr int kResetAttempts = 5;
  // Nothing is linked to an account that is gone.
  void LinkPlatform(std::int64_t id, const std::string& platformKey, const std::string& platformId);

  // The account object of replies; the session token only for the account's own sign-in.
  nlohmann::json Json(const BackendAccount& account, bool withSession);

 private:
  // The first account that a statement answering the account columns gives.
  std::optional<BackendAccount> First(std::string_view sql, const std::vector<SqlValue>& parameters);
  std::optional<BackendAccount> FindWhere(std::string_view condition, const std::vector<SqlValue>& parameters);

  PeerDatabase& database_;
};

// The peer's local time, `secondsAgo` back, in the backend's date form.
std::string BackendNow(std::int64_t secondsAgo = 0);

}  // namespace peers
