#include "tools/peers/server/backend/backend_accounts.h"

#include <ctime>
#include <random>

namespace peers {
namespace {

std::string RandomDigits(std::size_t count, std::string_view alphabet) {
  static thread_local std::mt19937_64 generator{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += alphabet[pick(generator)];
  return text;
}

BackendAccount AccountFrom(const SqlRow& row) {
  return {
      std::stoll(row[0]), row[1], row[2], row[3], nlohmann::json::parse(row[4], nullptr, false, true), row[5], row[6]};
}

constexpr std::string_view kColumns = "id, username, password, email, custom_data, session, last_seen";

}  // namespace

std::string BackendNow(std::int64_t secondsAgo) {
  const std::time_t now = std::time(nullptr) - static_cast<std::time_t>(secondsAgo);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

BackendAccounts::BackendAccounts(PeerDatabase& database) : database_(database) {
  database_.Execute(
      "CREATE TABLE IF NOT EXISTS backend_accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, "
      "username TEXT NOT NULL UNIQUE COLLATE NOCASE, password TEXT NOT NULL, email TEXT NOT NULL DEFAULT '', "
      "custom_data TEXT NOT NULL DEFAULT '{}', session TEXT NOT NULL DEFAULT '', last_seen TEXT NOT NULL DEFAULT '', "
      "reset_code TEXT NOT NULL DEFAULT '')");
  database_.Execute(
      "CREATE TABLE IF NOT EXISTS backend_platforms (account_id INTEGER NOT NULL, platform_key TEXT NOT NULL, "
      "platform_id TEXT NOT NULL, PRIMARY KEY (platform_key, platform_id))");
}

std::optional<BackendAccount> BackendAccounts::FindWhere(std::string_view condition,
                                                         const std::vector<SqlValue>& parameters) {
  const auto rows = database_.Query(
      "SELECT " + std::string(kColumns) + " FROM backend_accounts WHERE " + std::string(condition), parameters);
  if (rows.empty()) return std::nullopt;
  return AccountFrom(rows.front());
}

std::optional<BackendAccount> BackendAccounts::Create(const std::string& username, const std::string& passwordDigest,
                                                      const std::string& email, const nlohmann::json& customData) {
  if (username.empty() || FindByName(username)) return std::nullopt;
  database_.Execute(
      "INSERT INTO backend_accounts (username, password, email, custom_data, last_seen) VALUES (?, ?, ?, ?, ?)",
      {username, passwordDigest, email, customData.dump(), BackendNow()});
  return FindByName(username);
}

std::optional<BackendAccount> BackendAccounts::FindById(std::int64_t id) { return FindWhere("id = ?", {id}); }

std::optional<BackendAccount> BackendAccounts::FindByName(const std::string& username) {
  return FindWhere("username = ?", {username});
}

std::optional<BackendAccount> BackendAccounts::FindByCredentials(const std::string& username,
                                                                 const std::string& passwordDigest) {
  return FindWhere("username = ? AND password = ?", {username, passwordDigest});
}

std::optional<BackendAccount> BackendAccounts::FindByPlatform(const std::string& platformKey,
                                                              const std::string& platformId) {
  return FindWhere("id = (SELECT account_id FROM backend_platforms WHERE platform_key = ? AND platform_id = ?)",
                   {platformKey, platformId});
}

std::vector<BackendAccount> BackendAccounts::All() {
  std::vector<BackendAccount> accounts;
  for (const SqlRow& row : database_.Query("SELECT " + std::string(kColumns) + " FROM backend_accounts ORDER BY id")) {
    accounts.push_back(AccountFrom(row));
  }
  return accounts;
}

std::string BackendAccounts::OpenSession(std::int64_t id) {
  const std::string token = RandomDigits(32, "0123456789abcdef");
  database_.Execute("UPDATE backend_accounts SET session = ?, last_seen = ? WHERE id = ?", {token, BackendNow(), id});
  return token;
}

void BackendAccounts::CloseSession(std::int64_t id) {
  database_.Execute("UPDATE backend_accounts SET session = '' WHERE id = ?", {id});
}

bool BackendAccounts::HasSession(std::int64_t id, std::string_view token) {
  if (token.empty() || !FindWhere("id = ? AND session = ?", {id, std::string(token)})) return false;
  database_.Execute("UPDATE backend_accounts SET last_seen = ? WHERE id = ?", {BackendNow(), id});
  return true;
}

bool BackendAccounts::Update(std::int64_t id, const std::string& username, const std::string& email,
                             const nlohmann::json& customData) {
  if (const auto holder = FindByName(username); holder && holder->id != id) return false;
  database_.Execute("UPDATE backend_accounts SET username = ?, email = ?, custom_data = ? WHERE id = ?",
                    {username, email, customData.dump(), id});
  return true;
}

void BackendAccounts::SetPassword(std::int64_t id, const std::string& passwordDigest) {
  database_.Execute("UPDATE backend_accounts SET password = ? WHERE id = ?", {passwordDigest, id});
}

void BackendAccounts::Delete(std::int64_t id) {
  database_.Execute("DELETE FROM backend_platforms WHERE account_id = ?", {id});
  database_.Execute("DELETE FROM backend_accounts WHERE id = ?", {id});
}

std::string BackendAccounts::IssueResetCode(std::int64_t id) {
  const std::string code = RandomDigits(6, "0123456789");
  database_.Execute("UPDATE backend_accounts SET reset_code = ? WHERE id = ?", {code, id});
  return code;
}

bool BackendAccounts::TakeResetCode(std::int64_t id, std::string_view code) {
  if (code.empty() ||
      database_.Query("SELECT 1 FROM backend_accounts WHERE id = ? AND reset_code = ?", {id, std::string(code)})
          .empty()) {
    return false;
  }
  database_.Execute("UPDATE backend_accounts SET reset_code = '' WHERE id = ?", {id});
  return true;
}

void BackendAccounts::LinkPlatform(std::int64_t id, const std::string& platformKey, const std::string& platformId) {
  database_.Execute("INSERT OR REPLACE INTO backend_platforms (account_id, platform_key, platform_id) VALUES (?, ?, ?)",
                    {id, platformKey, platformId});
}

nlohmann::json BackendAccounts::Json(const BackendAccount& account, bool withSession) {
  nlohmann::json platforms = nlohmann::json::array();
  for (const SqlRow& row :
       database_.Query("SELECT platform_key, platform_id FROM backend_platforms WHERE account_id = ?", {account.id})) {
    platforms.push_back({{"PlatformKey", row[0]}, {"PlatformId", row[1]}});
  }
  nlohmann::json json{{"Id", account.id},
                      {"Username", account.username},
                      {"Email", account.email},
                      {"LastSeen", account.lastSeen},
                      {"CustomData", account.customData},
                      {"Platforms", std::move(platforms)}};
  if (withSession) json["GUID"] = account.sessionToken;
  return json;
}

}  // namespace peers
