#include "casino/slots/integer_grid.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

std::optional<int> ReadInteger(const nlohmann::json& value) {
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
    return static_cast<int>(number);
  }
  if (!value.is_number_integer()) return std::nullopt;
  const auto number = value.get<std::int64_t>();
  if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(number);
}

}  // namespace

std::optional<SlotGrid> ReadIntegerGrid(std::string_view text) {
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_array()) return std::nullopt;
  SlotGrid grid;
  for (const nlohmann::json& row : document) {
    if (!row.is_array() || (!grid.empty() && row.size() != grid.front().size())) return std::nullopt;
    std::vector<int>& values = grid.emplace_back();
    for (const nlohmann::json& value : row) {
      const std::optional<int> number = ReadInteger(value);
      if (!number) return std::nullopt;
      values.push_back(*number);
    }
  }
  return grid;
}

bool HoldsAnyElement(const SlotGrid& grid) { return !grid.empty() && !grid.front().empty(); }
