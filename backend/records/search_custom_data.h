#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Drennic {

enum class eSearchOperator {
  Equals = 0,           // "="
  Disequals = 1,        // "!"
  Like = 2,             // "%"
  Greater = 3,          // ">"
  GreaterOrEquals = 4,  // ">="
  Lower = 5,            // "<"
  LowerOrEquals = 6,    // "<="
};

// The symbol the backend reads for the operator.
std::string_view OperatorSymbol(eSearchOperator op);

// One term of a search over the accounts' custom data.
struct SearchCustomData {
  std::string key;
  eSearchOperator op = eSearchOperator::Equals;
  std::string value;

  // A JSON array of {"key", "op", "value"} objects, skipping terms with an empty key; empty
  // text when no term is left.
  static std::string ToJson(std::span<const SearchCustomData> terms);
};

}  // namespace Drennic
