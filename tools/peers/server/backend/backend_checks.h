#pragma once

#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "tools/peers/server/backend/backend_accounts.h"
#include "tools/peers/server/backend_script.h"

namespace peers {

using SignedInAction = std::function<nlohmann::json(const httplib::Request&, const BackendAccount& user)>;

// What a real backend checks before an action runs: the request signature when a signing key
// is set ("sig_crc" = SHA-1 of "sig_time", the form's "UGUID" (empty when absent) and the key),
// and for the actions of a signed-in user, "UID" and "UGUID" of an open session.
class BackendChecks {
 public:
  explicit BackendChecks(BackendAccounts& accounts) : accounts_(accounts) {}

  void SetSecretKey(std::string key);

  BackendAction Signed(BackendAction action) const;
  BackendAction SignedIn(SignedInAction action) const;

 private:
  bool SignatureHolds(const httplib::Request& request) const;

  BackendAccounts& accounts_;
  mutable std::mutex mutex_;
  std::string secretKey_;
};

// The "Password" field when it is an MD5 digest; a real backend never takes a clear password.
std::optional<std::string> PasswordDigestField(const httplib::Request& request);

// The field read as a whole decimal number; none when absent or not one.
std::optional<std::int64_t> IntegerField(const httplib::Request& request, const std::string& name);

}  // namespace peers
