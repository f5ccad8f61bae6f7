#include "tools/peers/server/backend/backend_checks.h"

#include <charconv>

#include "tools/peers/server/backend/backend_digest.h"

namespace peers {

void BackendChecks::SetSecretKey(std::string key) {
  const std::lock_guard lock(mutex_);
  secretKey_ = std::move(key);
}

bool BackendChecks::SignatureHolds(const httplib::Request& request) const {
  const std::lock_guard lock(mutex_);
  if (secretKey_.empty()) return true;
  const std::string time = FieldValue(request, "sig_time");
  if (time.empty() || !IntegerField(request, "sig_time")) return false;
  return FieldValue(request, "sig_crc") == Sha1Hex(time + FieldValue(request, "UGUID") + secretKey_);
}

BackendAction BackendChecks::Signed(BackendAction action) const {
  return [this, action = std::move(action)](const httplib::Request& request) {
    if (!SignatureHolds(request)) return OperationReply(false, "Invalid signature");
    return action(request);
  };
}

BackendAction BackendChecks::SignedIn(SignedInAction action) const {
  return Signed([this, action = std::move(action)](const httplib::Request& request) {
    const std::optional<std::int64_t> uid = IntegerField(request, "UID");
    if (!uid || !accounts_.HasSession(*uid, FieldValue(request, "UGUID"))) {
      return OperationReply(false, "Not signed in");
    }
    return action(request, *accounts_.FindById(*uid));
  });
}

std::optional<std::string> PasswordDigestField(const httplib::Request& request) {
  std::string digest = FieldValue(request, "Password");
  if (!IsMd5Digest(digest)) return std::nullopt;
  return digest;
}

std::optional<std::int64_t> IntegerField(const httplib::Request& request, const std::string& name) {
  const std::string text = FieldValue(request, name);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace peers
