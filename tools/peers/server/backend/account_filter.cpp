/*
 * Turns the search fields of a request into a filter and tests accounts against it. FromRequest
 * reads the fields once, and Matches then needs each condition that was given to hold, skipping
 * the empty ones. Custom-data values are reduced to text before they are compared, and only the
 * order operators try to read them as numbers.
 */
#include "tools/peers/server/backend/account_filter.h"

#include <cstdlib>

#include "tools/peers/server/peer_server.h"

namespace peers {
namespace {

// Accounts seen this recently count as online.
constexpr std::int64_t kOnlineSeconds = 120;

// A string gives its bare text and other values their JSON text, so a stored 5 and a searched "5"
// are equal.
std::string ValueText(const nlohmann::json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

// The whole text must be consumed: "12" is a number, "12abc" and an empty text are not.
std::optional<double> NumberOf(const std::string& text) {
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  if (text.empty() || end != text.c_str() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

std::optional<AccountFilter> AccountFilter::FromRequest(const httplib::Request& request) {
  AccountFilter filter;
  filter.username_ = FieldValue(request, "Username");
  filter.email_ = FieldValue(request, "Email");
  if (FieldValue(request, "Online") == "1") filter.seenSince_ = BackendNow(kOnlineSeconds);
  const std::string terms = FieldValue(request, "CustomData");
  if (terms.empty()) return filter;
  // With exceptions off, broken JSON gives a discarded value, which the array check below refuses.
  const nlohmann::json parsed = nlohmann::json::parse(terms, nullptr, false);
  if (!parsed.is_array()) return std::nullopt;
  for (const nlohmann::json& term : parsed) {
    if (!term.is_object() || !term.contains("key") || !term.contains("op")) return std::nullopt;
    filter.terms_.push_back(
        {ValueText(term["key"]), ValueText(term["op"]), term.contains("value") ? ValueText(term["value"]) : ""});
  }
  return filter;
}

bool AccountFilter::Matches(const BackendAccount& account) const {
  if (!username_.empty() && account.username.find(username_) == std::string::npos) return false;
  if (!email_.empty() && account.email != email_) return false;
  // Comparing text works because the date form runs from year to second with fixed widths.
  if (seenSince_ && account.lastSeen < *seenSince_) return false;
  for (const Term& term : terms_) {
    if (!TermHolds(term, account.customData)) return false;
  }
  return true;
}

bool AccountFilter::TermHolds(const Term& term, const nlohmann::json& customData) {
  // A missing key satisfies only "!". Returning here also matters because reading an absent key
  // from a const JSON object is undefined.
  if (!customData.contains(term.key)) return term.op == "!";
  const std::string stored = ValueText(customData[term.key]);
  if (term.op == "=") return stored == term.value;
  if (term.op == "!") return stored != term.value;
  if (term.op == "%") return stored.find(term.value) != std::string::npos;
  const std::optional<double> a = NumberOf(stored);
  const std::optional<double> b = NumberOf(term.value);
  // Numbers are used only when both sides are numeric: 9 then comes before 10, while as text "9"
  // would come after "10".
  const int order = a && b ? (*a < *b ? -1 : *a > *b ? 1 : 0) : stored.compare(term.value);
  if (term.op == ">") return order > 0;
  if (term.op == ">=") return order >= 0;
  if (term.op == "<") return order < 0;
  if (term.op == "<=") return order <= 0;
  return false;
}

}  // namespace peers
