/*
 * Turns custom-data search terms into JSON text, with each operator written as its symbol.
 */
#include "backend/records/search_custom_data.h"

#include <array>

#include "backend/json/json_writer.h"

namespace Drennic {

std::string_view OperatorSymbol(eSearchOperator op) {
  // Indexed by the enum's value, so the order must follow eSearchOperator: GreaterOrEquals is 4
  // and gives ">=".
  static constexpr std::array<std::string_view, 7> kSymbols = {"=", "!", "%", ">", ">=", "<", "<="};
  // A negative value turns into a huge index here and so falls back to "=" as well.
  const auto index = static_cast<std::size_t>(op);
  return index < kSymbols.size() ? kSymbols[index] : kSymbols[0];
}

std::string SearchCustomData::ToJson(std::span<const SearchCustomData> terms) {
  JsonList objects;
  for (const SearchCustomData& term : terms) {
    if (term.key.empty()) continue;
    objects.emplace_back(JsonTable{{"key", term.key}, {"op", OperatorSymbol(term.op)}, {"value", term.value}});
  }
  if (objects.empty()) return {};
  // Texts alone are always writable.
  return toJson(objects).value_or(std::string());
}

}  // namespace Drennic
