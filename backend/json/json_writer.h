#pragma once

#include <map>
#include <optional>
#include <string>

#include "backend/json/json_value.h"

namespace Drennic {

// JSON text of a value: pairs and items joined by ", ", no blank around ':', every text
// escaped to plain ASCII (by UTF-16 code unit above 126), numbers as "%.15g" in the C locale
// (or, where that text would not read back within range, the shortest text that reads back).
// None when some value cannot be written: a number that is not finite has no JSON form.
std::optional<std::string> toJson(const JsonValue& value);
std::optional<std::string> toJson(const JsonTable& table);
std::optional<std::string> toJson(const JsonList& list);
// A text-to-text map is written as an object of texts.
std::optional<std::string> toJson(const std::map<std::string, std::string>& map);

// The number's JSON text; none when it is not finite.
std::optional<std::string> NumberText(double value);

}  // namespace Drennic
