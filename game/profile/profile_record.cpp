/*
 * Reads and edits the account's custom-data table, keeping a missing value apart from one that is
 * there but cannot be read.
 */
#include "game/profile/profile_record.h"

#include "backend/json/backend_json_extensions.h"
#include "engine/core/log.h"

namespace SolvaneGames::ProfileRecord {

Integer ReadInteger(const Drennic::JsonTable& record, std::string_view key) {
  const Drennic::JsonValue* value = Drennic::FindValue(record, key);
  // A missing key leaves `present` false, while a value that is not an integer comes back present
  // with no number.
  if (!value) return {};
  return {true, Drennic::Int32Of(*value)};
}

std::int32_t IntegerOr(const Drennic::JsonTable& record, std::string_view key, std::int32_t fallback) {
  const Integer integer = ReadInteger(record, key);
  // Only an unreadable value is logged; an absent one takes the fallback silently, as in a new
  // record.
  if (integer.unreadable()) WarnUnreadable(key);
  return integer.value.value_or(fallback);
}

std::optional<std::string> Text(const Drennic::JsonTable& record, std::string_view key) {
  const Drennic::JsonValue* value = Drennic::FindValue(record, key);
  if (!value) return std::nullopt;
  return Drennic::TextOf(*value);
}

void WarnUnreadable(std::string_view key) {
  engine::Log::Warning("The profile value \"{}\" is not an integer; its default is used", key);
}

void Write(Drennic::JsonTable& record, std::string_view key, Drennic::JsonValue value) {
  record.insert_or_assign(std::string(key), std::move(value));
}

void RemoveObsoleteKeys(Drennic::JsonTable& record) {
  for (const std::string_view key : kObsoleteKeys) {
    // A missing key is skipped, so running this at both load and save is harmless.
    if (const auto found = record.find(key); found != record.end()) record.erase(found);
  }
}

}  // namespace SolvaneGames::ProfileRecord
