/*
 * Reads dates and the finished flag out of a record's table, writing through the caller's
 * reference only when there is something to store.
 */
#include "backend/records/record_dates.h"

#include "backend/json/backend_json_extensions.h"
#include "backend/records/backend_date.h"

namespace Drennic {

void ReadOptionalDate(const JsonTable& table, std::string_view key, std::optional<engine::DateTime>& date) {
  const JsonValue* value = FindValue(table, key);
  if (!value) return;
  if (const std::optional<engine::DateTime> read = ReadBackendDate(TextOf(*value))) date = *read;
}

void ReadCreationDate(const JsonTable& table, std::string_view key, engine::DateTime& date) {
  const JsonValue* value = FindValue(table, key);
  if (!value) return;
  const std::string text = TextOf(*value);
  // Empty text keeps the caller's date, such as the construction time a tournament starts with.
  if (!text.empty()) date = ReadBackendDate(text).value_or(engine::DateTime());
}

void ReadFinishedFlag(const JsonTable& table, bool& finished) {
  const JsonValue* value = FindValue(table, "Finished");
  if (!value) return;
  // Integers other than 1, such as 0 or 2, switch the flag off.
  if (const std::optional<std::int64_t> flag = Int64Of(*value)) finished = *flag == 1;
}

}  // namespace Drennic
