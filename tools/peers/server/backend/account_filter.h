#pragma once

#include <httplib.h>

#include <optional>
#include <string>
#include <vector>

#include "tools/peers/server/backend/backend_accounts.h"

namespace peers {

// The search terms of "search" and "random": a part of the name, the e-mail, seen recently,
// and custom-data terms {"key", "op", "value"} with op one of = ! % > >= < <=.
class AccountFilter {
 public:
  // None when "CustomData" is given but is not a JSON array of terms.
  static std::optional<AccountFilter> FromRequest(const httplib::Request& request);

  bool Matches(const BackendAccount& account) const;

 private:
  struct Term {
    std::string key;
    std::string op;
    std::string value;
  };
  static bool TermHolds(const Term& term, const nlohmann::json& customData);

  std::string username_;
  std::string email_;
  std::optional<std::string> seenSince_;
  std::vector<Term> terms_;
};

}  // namespace peers
