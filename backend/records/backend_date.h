#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/date_time.h"

namespace Drennic {

// Dates travel as "yyyy-MM-dd HH:mm:ss" in the backend's time, whatever the player's culture.
inline constexpr std::string_view kBackendDateFormat = "yyyy-MM-dd HH:mm:ss";

// None when the text does not match the form in full.
std::optional<engine::DateTime> ReadBackendDate(std::string_view text);
std::string WriteBackendDate(engine::DateTime date);

}  // namespace Drennic
