#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tools/peers/server/backend/backend_accounts.h"
#include "tools/peers/server/backend_script.h"

namespace peers {

using SignedInAction = std::function<nlohmann::json(const httplib::Request&, const BackendAccount& user)>;

// What a real backend checks before an action runs: the request signature when a signing key
// is set ("sig_crc" = SHA-1 of "sig_time", the form's "UGUID" (empty when absent) and the key,
// with "sig_time" within kSignatureSeconds of the peer's clock), and for the actions of a
// signed-in user, "UID" and "UGUID" of an open session. Without a key nothing is signed.
class BackendChecks {
 public:
  explicit BackendChecks(BackendAccounts& accounts) : accounts_(accounts) {}

  static constexpr std::int64_t kSignatureSeconds = 300;

  void SetSecretKey(std::string key);

  BackendAction Signed(BackendAction action) const;
  BackendAction SignedIn(SignedInAction action) const;

 private:
  bool SignatureHolds(const httplib::Request& request) const;

  BackendAccounts& accounts_;
  mutable std::mutex mutex_;
  std::string secretKey_;
};

// What an action answers when an account it needs is not there, or went away meanwhile.
nlohmann::json NoSuchUser();

// The peer's local time now in ticks (100 ns since 0001-01-01 00:00), as clients sign with.
std::int64_t LocalTicksNow();

// The "Password" field when it is an MD5 digest; a real backend never takes a clear password.
std::optional<std::string> PasswordDigestField(const httplib::Request& request);

// The field read as a whole decimal number; none when absent or not one.
std::optional<std::int64_t> IntegerField(const httplib::Request& request, const std::string& name);

// The pieces of a ","-separated field, in order, empty ones dropped.
std::vector<std::string> ListField(const httplib::Request& request, const std::string& name);
// The same read as whole decimal numbers; none when a piece is not one.
std::optional<std::vector<std::int64_t>> IdListField(const httplib::Request& request, const std::string& name);
// A field holding the JSON text of an object: an empty or absent one is an empty object; none
// when the text is not an object.
std::optional<nlohmann::json> ObjectField(const httplib::Request& request, const std::string& name);
// One page of a list reply: `limit` items from page `page` (counting from 1); a limit of 0 or
// less takes them all. Gives "total", "pages" and "results".
nlohmann::json PagedList(const std::vector<nlohmann::json>& items, std::int64_t page, std::int64_t limit);
// The signed-in account's id, or 0 without an open session.
std::int64_t SessionAccount(const httplib::Request& request, BackendAccounts& accounts);

}  // namespace peers
