/*
 * Stores accounts, sessions, reset codes and platform links in SQLite and hands accounts out as
 * copies of their rows. Lookups go through FindWhere and First, and writes that must answer with
 * the account use RETURNING, so change and read are one statement. Sign-in calls OpenSession, and
 * later requests present the token to FindBySession, which also refreshes the last-seen time.
 * Rules that must hold between simultaneous requests, such as unique names and single-use codes,
 * are left to single statements and constraints instead of a check followed by a write.
 */
#include "tools/peers/server/backend/backend_accounts.h"

#include <sodium.h>

#include <ctime>
#include <stdexcept>

namespace peers {
namespace {

// Reads the row by position, so it depends on the order in kColumns. Custom data that does not
// parse becomes a discarded JSON value instead of an exception.
BackendAccount AccountFrom(const SqlRow& row) {
  return {
      std::stoll(row[0]), row[1], row[2], row[3], nlohmann::json::parse(row[4], nullptr, false, true), row[5], row[6]};
}

// Shared by the selects and the RETURNING clauses; a new or moved column needs the same change in
// AccountFrom.
constexpr std::string_view kColumns = "id, username, password, email, custom_data, session, last_seen";

std::string Returning() { return " RETURNING " + std::string(kColumns); }

std::string RandomToken() {
  unsigned char bytes[16];
  randombytes_buf(bytes, sizeof bytes);
  // Two digits for each of the 16 bytes, plus the terminating zero that sodium_bin2hex writes.
  char hex[sizeof bytes * 2 + 1];
  return sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
}

std::string RandomDigits(int count) {
  std::string digits;
  // Digits are drawn one by one and kept as text, so a code such as 004217 keeps its leading
  // zeros.
  for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + randombytes_uniform(10));
  return digits;
}

}  // namespace

std::string BackendNow(std::int64_t secondsAgo) {
  const std::time_t now = std::time(nullptr) - static_cast<std::time_t>(secondsAgo);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  // The fixed-width form sorts as text in date order, which the online search relies on.
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

BackendAccounts::BackendAccounts(PeerDatabase& database) : database_(database) {
  // A repeated start returns 1, so only a negative result is a failure. The random functions above
  // need this call first.
  if (sodium_init() < 0) throw std::runtime_error("libsodium does not start");
  // AUTOINCREMENT never gives a deleted account's id to a new one, so rows elsewhere that still
  // carry the old id cannot fall to a newcomer.
  database_.Execute(
      "CREATE TABLE IF NOT EXISTS backend_accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, "
      "username TEXT NOT NULL UNIQUE COLLATE NOCASE, password TEXT NOT NULL, email TEXT NOT NULL DEFAULT '', "
      "custom_data TEXT NOT NULL DEFAULT '{}', session TEXT NOT NULL DEFAULT '', last_seen TEXT NOT NULL DEFAULT '', "
      "reset_code TEXT NOT NULL DEFAULT '', reset_attempts INTEGER NOT NULL DEFAULT 0)");
  // The key covers the platform pair alone: one platform identity belongs to at most one account,
  // while an account may have several.
  database_.Execute(
      "CREATE TABLE IF NOT EXISTS backend_platforms (account_id INTEGER NOT NULL, platform_key TEXT NOT NULL, "
      "platform_id TEXT NOT NULL, PRIMARY KEY (platform_key, platform_id))");
  // The links go in the account's own delete statement: no request in between sees links of a
  // missing account.
  database_.Execute(
      "CREATE TRIGGER IF NOT EXISTS backend_account_deleted AFTER DELETE ON backend_accounts "
      "BEGIN DELETE FROM backend_platforms WHERE account_id = old.id; END");
}

std::optional<BackendAccount> BackendAccounts::First(std::string_view sql, const std::vector<SqlValue>& parameters) {
  const auto rows = database_.Query(sql, parameters);
  if (rows.empty()) return std::nullopt;
  return AccountFrom(rows.front());
}

std::optional<BackendAccount> BackendAccounts::FindWhere(std::string_view condition,
                                                         const std::vector<SqlValue>& parameters) {
  // The condition becomes part of the SQL text, so it must be fixed text with placeholders; values
  // from requests belong in the parameters.
  return First("SELECT " + std::string(kColumns) + " FROM backend_accounts WHERE " + std::string(condition),
               parameters);
}

std::optional<BackendAccount> BackendAccounts::Create(const std::string& username, const std::string& passwordDigest,
                                                      const std::string& email, const nlohmann::json& customData) {
  // NOT NULL would still accept an empty name, so it is refused here.
  if (username.empty()) return std::nullopt;
  // The unique name decides between two registrations of one name at the same moment.
  try {
    // The creation time counts as last seen, so a new account appears online at once. Its session
    // stays empty until OpenSession.
    return First(
        "INSERT INTO backend_accounts (username, password, email, custom_data, last_seen) VALUES (?, ?, ?, ?, ?)" +
            Returning(),
        {username, passwordDigest, email, customData.dump(), BackendNow()});
  } catch (const UniqueViolation&) {
    return std::nullopt;
  }
}

std::optional<BackendAccount> BackendAccounts::FindById(std::int64_t id) { return FindWhere("id = ?", {id}); }

std::optional<BackendAccount> BackendAccounts::FindByName(const std::string& username) {
  return FindWhere("username = ?", {username});
}

std::optional<BackendAccount> BackendAccounts::FindByCredentials(const std::string& username,
                                                                 const std::string& passwordDigest) {
  // The name ignores case through its column's collation, but the digest must match exactly.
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

std::optional<BackendAccount> BackendAccounts::OpenSession(std::int64_t id) {
  // Overwriting the token ends the earlier session: an account has one at a time, and a second
  // sign-in signs out the first device.
  return First("UPDATE backend_accounts SET session = ?, last_seen = ? WHERE id = ?" + Returning(),
               {RandomToken(), BackendNow(), id});
}

void BackendAccounts::CloseSession(std::int64_t id) {
  database_.Execute("UPDATE backend_accounts SET session = '' WHERE id = ?", {id});
}

std::optional<BackendAccount> BackendAccounts::FindBySession(std::int64_t id, std::string_view token) {
  // Signed-out accounts store an empty session, so without this check an empty token would match
  // them.
  if (token.empty()) return std::nullopt;
  return First("UPDATE backend_accounts SET last_seen = ? WHERE id = ? AND session = ?" + Returning(),
               {BackendNow(), id, std::string(token)});
}

bool BackendAccounts::Update(std::int64_t id, const std::string& username, const std::string& email,
                             const nlohmann::json& customData) {
  try {
    // All three fields are overwritten, so a caller changing one must pass the current values of
    // the others. An id that matches no row still gives true.
    database_.Execute("UPDATE backend_accounts SET username = ?, email = ?, custom_data = ? WHERE id = ?",
                      {username, email, customData.dump(), id});
    return true;
  } catch (const UniqueViolation&) {
    return false;
  }
}

bool BackendAccounts::SetPassword(std::int64_t id, const std::string& passwordDigest) {
  // RETURNING gives a row only when the account existed, which tells a change from a miss.
  return !database_.Query("UPDATE backend_accounts SET password = ? WHERE id = ? RETURNING id", {passwordDigest, id})
              .empty();
}

bool BackendAccounts::Delete(std::int64_t id) {
  return !database_.Query("DELETE FROM backend_accounts WHERE id = ? RETURNING id", {id}).empty();
}

std::string BackendAccounts::IssueResetCode(std::int64_t id) {
  const std::string code = RandomDigits(6);
  // Resetting the count gives the new code its full number of tries.
  database_.Execute("UPDATE backend_accounts SET reset_code = ?, reset_attempts = 0 WHERE id = ?", {code, id});
  return code;
}

// The right code is matched and cleared in one update, so two simultaneous requests cannot both
// use it. A miss, including an empty code, raises the count: with a limit of 5, four misses leave
// it at 4, and the fifth finds 4 + 1 >= 5 and erases the code, after which even the right one
// fails.
bool BackendAccounts::TakeResetCode(std::int64_t id, std::string_view code) {
  if (!code.empty() && !database_
                            .Query("UPDATE backend_accounts SET reset_code = '', reset_attempts = 0 "
                                   "WHERE id = ? AND reset_code != '' AND reset_code = ? RETURNING id",
                                   {id, std::string(code)})
                            .empty()) {
    return true;
  }
  // One statement, so that tries at the same moment each count.
  database_.Execute(
      "UPDATE backend_accounts SET reset_attempts = reset_attempts + 1, "
      "reset_code = CASE WHEN reset_attempts + 1 >= ? THEN '' ELSE reset_code END WHERE id = ? AND reset_code != ''",
      {std::int64_t{kResetAttempts}, id});
  return false;
}

// Replacing moves a platform identity from whichever account held it to this one. The existence
// test sits in the same statement, so a deletion cannot slip in between.
void BackendAccounts::LinkPlatform(std::int64_t id, const std::string& platformKey, const std::string& platformId) {
  database_.Execute(
      "INSERT OR REPLACE INTO backend_platforms (account_id, platform_key, platform_id) "
      "SELECT ?, ?, ? WHERE EXISTS (SELECT 1 FROM backend_accounts WHERE id = ?)",
      {id, platformKey, platformId, id});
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
  // Signed-in requests send this token back as UGUID.
  if (withSession) json["GUID"] = account.sessionToken;
  return json;
}

}  // namespace peers
