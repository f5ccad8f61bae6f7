#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "casino/slots/integer_grid.h"
#include "engine/core/log.h"

namespace slot_testing {

// The grid in the last information line that begins with `prefix` (a "Received" line of the
// random-number clients); none when there is no such line or its grid does not read.
inline std::optional<SlotGrid> LoggedGrid(const engine::LogCapture& log, std::string_view prefix) {
  std::optional<SlotGrid> grid;
  for (const std::string& text : log.Texts(engine::LogLevel::Info)) {
    if (text.starts_with(prefix)) grid = ReadIntegerGrid(std::string_view(text).substr(prefix.size()));
  }
  return grid;
}

}  // namespace slot_testing
