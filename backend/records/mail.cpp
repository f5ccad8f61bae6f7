/*
 * Reads a mail from JSON text or a table, changing only the fields whose keys are present.
 */
#include "backend/records/mail.h"

#include "backend/json/backend_json_extensions.h"
#include "backend/records/backend_date.h"
#include "engine/text/number_parse.h"

namespace Drennic {
namespace {

// Leaves the date alone when the key is missing or its text is empty or malformed. A new mail with
// an empty "ReadDate" therefore keeps the minimum date and isRead() stays false.
void ReadDate(const JsonTable& table, std::string_view key, engine::DateTime& date) {
  const JsonValue* value = FindValue(table, key);
  if (!value) return;
  const std::string text = TextOf(*value);
  if (const std::optional<engine::DateTime> read = text.empty() ? std::nullopt : ReadBackendDate(text)) date = *read;
}

}  // namespace

void Mail::FromJson(std::string_view text) {
  if (const std::optional<JsonTable> table = hashtableFromJson(text)) FromHashtable(*table);
}

void Mail::FromHashtable(const JsonTable& table) {
  if (const JsonValue* value = FindValue(table, "Id")) id = Int64Of(*value).value_or(0);
  if (const JsonValue* value = FindValue(table, "Subject")) subject = TextOf(*value);
  if (const JsonValue* value = FindValue(table, "Message")) message = TextOf(*value);
  ReadDate(table, "SendDate", sendDate);
  ReadDate(table, "ReadDate", readDate);
  if (const JsonValue* value = FindValue(table, "IsPublic"))
    isPublic = engine::TryParseBool(TextOf(*value)).value_or(false);
  // Builds a new User from the value's text, replacing any sender read earlier instead of merging
  // into it.
  if (const JsonValue* value = FindValue(table, "From")) fromUser.emplace(TextOf(*value));
  if (const JsonValue* value = FindValue(table, "To")) toUser.emplace(TextOf(*value));
  if (const JsonValue* value = FindValue(table, "IdGroup")) idGroup = Int64Of(*value).value_or(0);
  if (const JsonValue* value = FindValue(table, "ToGroup")) {
    // The old group is replaced only when the value reads as a table.
    if (const std::optional<JsonTable> group = TableOf(*value)) toGroup.emplace(*group);
  }
}

}  // namespace Drennic
