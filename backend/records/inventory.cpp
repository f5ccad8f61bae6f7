/*
 * Fills an item from JSON text or a table, leaving fields whose keys are absent untouched.
 */
#include "backend/records/inventory.h"

#include "backend/json/backend_json_extensions.h"

namespace Drennic {

void Inventory::FromJson(std::string_view text) {
  if (const std::optional<JsonTable> table = hashtableFromJson(text)) FromHashtable(*table);
}

void Inventory::FromHashtable(const JsonTable& table) {
  // A number that is present but unreadable becomes 0, unlike custom data, which keeps its old
  // value.
  if (const JsonValue* value = FindValue(table, "Id")) id_ = Int64Of(*value).value_or(0);
  if (const JsonValue* value = FindValue(table, "Name")) name = TextOf(*value);
  if (const JsonValue* value = FindValue(table, "quantity")) quantity = Int32Of(*value).value_or(0);
  if (const JsonValue* value = FindValue(table, "CustomData")) {
    if (const std::optional<JsonTable> data = TableOf(*value)) customData = *data;
  }
}

}  // namespace Drennic
