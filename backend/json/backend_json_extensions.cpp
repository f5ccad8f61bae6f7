/*
 * Reads JSON text into tables and lists and converts single values to the type a caller wants. The
 * conversions are lenient about how a value was sent: numbers may arrive as strings, and tables or
 * lists as strings that hold JSON. Text is parsed through BackendJson, so each parse, nested ones
 * included, replaces the remembered last error.
 */
#include "backend/json/backend_json_extensions.h"

#include <cmath>

#include "backend/json/backend_json.h"
#include "backend/json/json_writer.h"
#include "engine/text/number_parse.h"

namespace Drennic {
namespace {

// Below 2^63 every whole double converts to a 64-bit integer exactly.
constexpr double kWholeNumberLimit = 9223372036854775808.0;

// Visitor with one overload for each kind of value. Null gives empty text, so in this form it
// cannot be told from an empty string.
struct TextForm {
  std::string operator()(std::nullptr_t) const { return {}; }
  std::string operator()(bool value) const { return value ? "true" : "false"; }
  std::string operator()(double value) const {
    // Digits in full where the number is whole, so that large ids and counts read back exactly.
    if (std::trunc(value) == value && std::fabs(value) < kWholeNumberLimit) {
      // The value 12.0 becomes "12". Infinity fails the limit test and NaN the equality test, so
      // neither reaches this cast, whose result would be undefined for them.
      return std::to_string(static_cast<std::int64_t>(value));
    }
    return NumberText(value).value_or(std::string());
  }
  std::string operator()(const std::string& text) const { return text; }
  std::string operator()(const JsonTable& table) const { return toJson(table).value_or(std::string()); }
  std::string operator()(const JsonList& list) const { return toJson(list).value_or(std::string()); }
};

}  // namespace

std::optional<JsonTable> hashtableFromJson(std::string_view text) {
  std::optional<JsonValue> value = BackendJson::Decode(text);
  // Valid JSON of another kind, such as a list, also gives none, although lastDecodeSuccessful
  // then reports true.
  if (!value || !value->AsTable()) return std::nullopt;
  return std::move(*value->AsTable());
}

std::optional<JsonList> arrayListFromJson(std::string_view text) {
  std::optional<JsonValue> value = BackendJson::Decode(text);
  if (!value || !value->AsList()) return std::nullopt;
  return std::move(*value->AsList());
}

const JsonValue* FindValue(const JsonTable& table, std::string_view key) {
  const auto found = table.find(key);
  // A null entry is treated as a missing key, so callers need only one check. The pointer refers
  // into the table and must not outlive the entry.
  if (found == table.end() || found->second.IsNull()) return nullptr;
  return &found->second;
}

std::string TextOf(const JsonValue& value) { return value.Visit(TextForm{}); }

std::optional<JsonTable> TableOf(const JsonValue& value) {
  if (const JsonTable* table = value.AsTable()) return *table;
  // A string is parsed as JSON of its own, so a table sent as quoted text reads like one sent
  // directly.
  if (const std::string* text = value.AsText()) return hashtableFromJson(*text);
  return std::nullopt;
}

std::optional<JsonList> ListOf(const JsonValue& value) {
  if (const JsonList* list = value.AsList()) return *list;
  if (const std::string* text = value.AsText()) return arrayListFromJson(*text);
  return std::nullopt;
}

std::optional<std::int64_t> Int64Of(const JsonValue& value) {
  // Going through text lets the number 5 and the string "5" take the same path.
  return engine::TryParseInt64(TextOf(value), engine::Culture::Invariant());
}

std::optional<std::int32_t> Int32Of(const JsonValue& value) {
  // The parser sees the full digits, for example 3000000000, and not a value already narrowed to
  // 32 bits.
  return engine::TryParseInt32(TextOf(value), engine::Culture::Invariant());
}

}  // namespace Drennic
