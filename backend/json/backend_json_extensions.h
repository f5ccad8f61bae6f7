#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "backend/json/json_value.h"

namespace Drennic {

// The parsed value when it is an object (a list), else none.
std::optional<JsonTable> hashtableFromJson(std::string_view text);
std::optional<JsonList> arrayListFromJson(std::string_view text);

// The value under `key` when it is present and not null, else nullptr: records read a key only then.
const JsonValue* FindValue(const JsonTable& table, std::string_view key);

// A value's text, which the records read numbers, dates and nested JSON from: a text as it is,
// null as empty text, a whole number in plain digits ("1500", "12"), another number as its
// JSON text, a boolean as "true" or "false", a table or a list as its JSON text.
std::string TextOf(const JsonValue& value);

// An object, or a text holding the JSON of one (replies nest some objects as JSON text inside
// a string); none for anything else.
std::optional<JsonTable> TableOf(const JsonValue& value);
// The same for an array.
std::optional<JsonList> ListOf(const JsonValue& value);

// The value's text read as a decimal integer of that width; none when it does not read as one.
std::optional<std::int64_t> Int64Of(const JsonValue& value);
std::optional<std::int32_t> Int32Of(const JsonValue& value);

}  // namespace Drennic
