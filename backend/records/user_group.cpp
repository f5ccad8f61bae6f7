/*
 * Fills a group from JSON text or from an already parsed table; both routes end in FromHashtable,
 * which overwrites the fields whose keys it finds and leaves the others as they were.
 */
#include "backend/records/user_group.h"

#include "backend/json/backend_json_extensions.h"

namespace Drennic {

UserGroup::UserGroup(std::string_view json) { FromJson(json); }

void UserGroup::FromJson(std::string_view text) {
  if (const std::optional<JsonTable> table = hashtableFromJson(text)) FromHashtable(*table);
}

void UserGroup::FromHashtable(const JsonTable& table) {
  if (const JsonValue* value = FindValue(table, "Id")) id = Int64Of(*value).value_or(0);
  if (const JsonValue* value = FindValue(table, "IdOwner")) idOwner = Int64Of(*value).value_or(0);
  if (const JsonValue* value = FindValue(table, "Name")) name = TextOf(*value);
  if (const JsonValue* value = FindValue(table, "OwnerAI")) owner.emplace(TextOf(*value));
  if (const JsonValue* value = FindValue(table, "CustomData")) {
    customData = TableOf(*value).value_or(JsonTable{});
  }
  if (const JsonValue* value = FindValue(table, "Users")) {
    users.clear();
    for (const JsonValue& element : ListOf(*value).value_or(JsonList{})) {
      // Elements that are not JSON objects are skipped, so the list can end up shorter than the
      // one received.
      if (const JsonTable* account = element.AsTable()) users.emplace_back(*account);
    }
  }
}

}  // namespace Drennic
