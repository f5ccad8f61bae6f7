// Arbitrary bytes as the form of an account search sent to the loopback peers: the filter
// reads from its fields or refuses them, and a filter that reads tests accounts of every kind
// of custom data without a crash.
#include <httplib.h>

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "tools/peers/server/backend/account_filter.h"
#include "tools/peers/server/backend/backend_accounts.h"
#include "tools/peers/server/form_body.h"

namespace {

const std::vector<peers::BackendAccount>& Accounts() {
  static const std::vector<peers::BackendAccount> accounts = [] {
    std::vector<peers::BackendAccount> made;
    for (const char* customData : {R"({})", R"({"Level":"12","Coins":1500,"Title":"Ace"})",
                                   R"({"Level":12.5,"Flags":[1,2],"Nested":{"a":null},"Empty":""})"}) {
      peers::BackendAccount account;
      account.id = static_cast<std::int64_t>(made.size()) + 1;
      account.username = "Player" + std::to_string(account.id);
      account.email = account.username + "@example.com";
      account.customData = nlohmann::json::parse(customData);
      account.lastSeen = "2024-03-05 14:07:09";
      made.push_back(std::move(account));
    }
    return made;
  }();
  return accounts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  httplib::Request request;
  for (auto& [name, value] : peers::DecodeFormBody(fuzz::TextOf(data, size))) {
    request.params.emplace(std::move(name), std::move(value));
  }
  if (const auto filter = peers::AccountFilter::FromRequest(request)) {
    for (const peers::BackendAccount& account : Accounts()) (void)filter->Matches(account);
  }
  return 0;
}
