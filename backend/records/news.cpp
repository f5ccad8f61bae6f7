/*
 * Fills a news record from a JSON table, or from JSON text parsed into one first; keys that are
 * not found leave their fields alone.
 */
#include "backend/records/news.h"

#include "backend/json/backend_json_extensions.h"
#include "backend/records/backend_date.h"

namespace Drennic {

void News::FromJson(std::string_view text) {
  if (const std::optional<JsonTable> table = hashtableFromJson(text)) FromHashtable(*table);
}

void News::FromHashtable(const JsonTable& table) {
  if (const JsonValue* value = FindValue(table, "Id")) id = Int64Of(*value).value_or(0);
  if (const JsonValue* value = FindValue(table, "Subject")) subject = TextOf(*value);
  if (const JsonValue* value = FindValue(table, "Message")) message = TextOf(*value);
  if (const JsonValue* value = FindValue(table, "PublishDate")) {
    // A date that does not read keeps the old one, while an id that does not read becomes 0.
    if (const std::optional<engine::DateTime> read = ReadBackendDate(TextOf(*value))) date = *read;
  }
  if (const JsonValue* value = FindValue(table, "Url")) url = TextOf(*value);
}

}  // namespace Drennic
