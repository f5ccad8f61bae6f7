/*
 * Fills a file record from the backend's JSON; keys that are not found leave their fields as they
 * were.
 */
#include "backend/records/user_file.h"

#include "backend/json/backend_json_extensions.h"

namespace Drennic {

void UserFile::FromJson(std::string_view text) {
  if (const std::optional<JsonTable> table = hashtableFromJson(text)) FromHashtable(*table);
}

void UserFile::FromHashtable(const JsonTable& table) {
  if (const JsonValue* value = FindValue(table, "Id")) id_ = Int64Of(*value).value_or(0);
  if (const JsonValue* value = FindValue(table, "IdAccount")) idAccount_ = Int64Of(*value).value_or(0);
  if (const JsonValue* value = FindValue(table, "Name")) name = TextOf(*value);
  if (const JsonValue* value = FindValue(table, "Url")) url = TextOf(*value);
  if (const JsonValue* value = FindValue(table, "ShareType")) {
    // A share type that does not read as a number becomes 0, which is Everybody.
    sharing = static_cast<eShareType>(Int32Of(*value).value_or(0));
  }
  // A count that is present but does not read becomes 0 and does not keep the old count.
  if (const JsonValue* value = FindValue(table, "Views")) views_ = Int32Of(*value).value_or(0);
  if (const JsonValue* value = FindValue(table, "Likes")) likes_ = Int32Of(*value).value_or(0);
}

}  // namespace Drennic
