#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "scripting/core/i_data_provider.h"
#include "scripting/core/save_record.h"

namespace Velmora::Core {

// The provider in use (DatabaseGeneral::GetDataProvider).
IDataProvider& SaveStore();

// "gamedata:{profile:D2}:{name}": the profile as at least two digits, never cut.
std::string StoreKey(int profile, std::string_view name);

// The record stored under the key, read into `type`; none for a missing or empty value. A value
// that does not read is logged as an error naming the key and reads as none.
std::optional<SaveRecord> ReadStoredRecord(std::string_view key, const SaveDataType& type);

}  // namespace Velmora::Core
