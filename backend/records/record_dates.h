#pragma once

#include <optional>
#include <string_view>

#include "backend/json/json_value.h"
#include "engine/text/date_time.h"

namespace Drennic {

// How the match and tournament records read their dates and flags.

// The key's date when it reads in the backend's date form; otherwise the field is left as it was.
void ReadOptionalDate(const JsonTable& table, std::string_view key, std::optional<engine::DateTime>& date);
// A creation date: a non-empty text that does not read in the date form gives the minimum date.
void ReadCreationDate(const JsonTable& table, std::string_view key, engine::DateTime& date);
// "Finished" as an integer: on when it is 1; a value that is not an integer leaves the flag.
void ReadFinishedFlag(const JsonTable& table, bool& finished);

}  // namespace Drennic
