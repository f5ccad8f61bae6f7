/*
 * Builds the store's keys and turns stored text into typed records.
 */
#include "scripting/core/save_store.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/data/data_error.h"
#include "scripting/core/database_general.h"

namespace Velmora::Core {

IDataProvider& SaveStore() { return *DatabaseGeneral::Load()->GetDataProvider(); }

// Profile 3 and "scenes-data" give "gamedata:03:scenes-data"; profile 120 keeps its three digits.
std::string StoreKey(int profile, std::string_view name) { return fmt::format("gamedata:{:02}:{}", profile, name); }

std::optional<SaveRecord> ReadStoredRecord(std::string_view key, const SaveDataType& type) {
  const std::string json = SaveStore().GetString(key, "");
  if (json.empty()) return std::nullopt;
  try {
    // Only DataError is caught: the std::logic_error of a type without a JSON form goes on to the
    // caller.
    return type.Read(json);
  } catch (const engine::DataError& error) {
    engine::Log::Error("The saved record {} does not read: {}", key, error.what());
    return std::nullopt;
  }
}

}  // namespace Velmora::Core
