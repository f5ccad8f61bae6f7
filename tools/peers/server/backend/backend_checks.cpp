/*
 * Guards backend actions and reads typed values from request fields. SignedIn wraps an action in a
 * session check and passes that to Signed, so a request meets the signature check first, then the
 * session check, then the action. The field readers return no value for malformed input, leaving
 * the caller to choose the reply.
 */
#include "tools/peers/server/backend/backend_checks.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>

#include "tools/peers/server/backend/backend_digest.h"

namespace peers {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000;

}  // namespace

void BackendChecks::SetSecretKey(std::string key) {
  // Requests may be checked on other threads while the key is replaced.
  const std::lock_guard lock(mutex_);
  secretKey_ = std::move(key);
}

bool BackendChecks::SignatureHolds(const httplib::Request& request) const {
  const std::lock_guard lock(mutex_);
  // Without a key, signatures are not checked at all.
  if (secretKey_.empty()) return true;
  const std::optional<std::int64_t> ticks = IntegerField(request, "sig_time");
  // A signature from long ago (or far ahead) could be a recorded request played again.
  const std::int64_t now = LocalTicksNow();
  const std::int64_t window = kSignatureSeconds * kTicksPerSecond;
  if (!ticks || *ticks < now - window || *ticks > now + window) return false;
  // The time is hashed as the text received, not as the parsed number, and the order of the three
  // parts must match the sender's.
  const std::string signedText = FieldValue(request, "sig_time") + FieldValue(request, "UGUID") + secretKey_;
  return FieldValue(request, "sig_crc") == Sha1Hex(signedText);
}

BackendAction BackendChecks::Signed(BackendAction action) const {
  // The returned action keeps a pointer to these checks, which must outlive it.
  return [this, action = std::move(action)](const httplib::Request& request) {
    if (!SignatureHolds(request)) return OperationReply(false, "Invalid signature");
    return action(request);
  };
}

BackendAction BackendChecks::SignedIn(SignedInAction action) const {
  // Since the signature is checked outside, a wrongly signed request never reaches FindBySession
  // and does not mark the account as seen.
  return Signed([this, action = std::move(action)](const httplib::Request& request) {
    const std::optional<std::int64_t> uid = IntegerField(request, "UID");
    const auto user = uid ? accounts_.FindBySession(*uid, FieldValue(request, "UGUID")) : std::nullopt;
    if (!user) return OperationReply(false, "Not signed in");
    return action(request, *user);
  });
}

nlohmann::json NoSuchUser() { return OperationReply(false, "No such user"); }

std::int64_t LocalTicksNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto sinceEpoch = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
      now.time_since_epoch());
  // Ticks count local time, so the zone offset is added: one hour east adds 3600 * 10,000,000 =
  // 36,000,000,000.
  return kTicksAtUnixEpoch + sinceEpoch.count() + static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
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
  // The whole field must be one number in range: "12x", "+5", " 5" and an overflowing value all
  // give none.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::vector<std::string> ListField(const httplib::Request& request, const std::string& name) {
  std::vector<std::string> items;
  const std::string text = FieldValue(request, name);
  std::size_t begin = 0;
  // The last item ends at the text's end, and the step past it stops the loop. Empty items are
  // dropped: "a,,b," gives a and b.
  while (begin <= text.size()) {
    const std::size_t end = std::min(text.find(',', begin), text.size());
    if (end > begin) items.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return items;
}

std::optional<std::vector<std::int64_t>> IdListField(const httplib::Request& request, const std::string& name) {
  std::vector<std::int64_t> ids;
  for (const std::string& item : ListField(request, name)) {
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), id);
    // One bad item refuses the whole list, while an empty field gives an empty list.
    if (error != std::errc() || end != item.data() + item.size()) return std::nullopt;
    ids.push_back(id);
  }
  return ids;
}

std::optional<nlohmann::json> ObjectField(const httplib::Request& request, const std::string& name) {
  const std::string text = FieldValue(request, name);
  // An empty field means an empty object; only text that is not a JSON object gives none.
  if (text.empty()) return nlohmann::json::object();
  nlohmann::json data = nlohmann::json::parse(text, nullptr, false);
  if (!data.is_object()) return std::nullopt;
  return data;
}

std::int64_t SessionAccount(const httplib::Request& request, BackendAccounts& accounts) {
  const std::optional<std::int64_t> uid = IntegerField(request, "UID");
  const auto user = uid ? accounts.FindBySession(*uid, FieldValue(request, "UGUID")) : std::nullopt;
  // Account ids start at 1, so 0 can stand for nobody.
  return user ? user->id : 0;
}

nlohmann::json PagedList(const std::vector<nlohmann::json>& items, std::int64_t page, std::int64_t limit) {
  const auto total = static_cast<std::int64_t>(items.size());
  // Without a limit everything is on one page, and the minimum of 1 avoids dividing by zero for an
  // empty list. Five items with limit 2 make (5 + 1) / 2 = 3 pages; page 2 starts at index 2 and
  // holds items 2 and 3. Pages below 1 count as the first.
  const std::int64_t size = limit > 0 ? limit : std::max<std::int64_t>(total, 1);
  const std::int64_t first = std::max<std::int64_t>(page - 1, 0) * size;
  nlohmann::json results = nlohmann::json::array();
  for (std::int64_t i = first; i < std::min(total, first + size); ++i) results.push_back(items[i]);
  return {{"total", total}, {"pages", (total + size - 1) / size}, {"results", std::move(results)}};
}

}  // namespace peers
