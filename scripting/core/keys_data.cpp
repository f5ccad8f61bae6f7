/*
 * Keeps a stored JSON list per profile of the keys written for it. Update reads the list back,
 * merges and rewrites it; Delete walks it to clear the profile.
 */
#include "scripting/core/keys_data.h"

#include <algorithm>
#include <optional>

#include "scripting/core/save_store.h"

namespace Velmora::Core {

namespace {
void AppendOnce(std::vector<std::string>& list, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    if (std::find(list.begin(), list.end(), key) == list.end()) list.push_back(key);
  }
}
}  // namespace

void KeysData::Update(int profile, const std::vector<std::string>& keys) const {
  // A list written by hand may repeat a key; the union lists it once.
  Data data;
  // Stored keys a, b merged with b, c give a, b, c.
  AppendOnce(data.keys, GetCurrentKeys(profile));
  AppendOnce(data.keys, keys);
  SaveStore().SetString(GetKey(profile), engine::ToJson(data));
}

std::vector<std::string> KeysData::GetCurrentKeys(int profile) const {
  const std::optional<SaveRecord> stored = ReadStoredRecord(GetKey(profile), SaveDataType::Of<Data>());
  return stored ? stored->As<Data>()->keys : std::vector<std::string>{};
}

std::string KeysData::GetKey(int profile) const { return StoreKey(profile, "key-references"); }

void KeysData::Delete(int profile) const {
  IDataProvider& store = SaveStore();
  for (const std::string& key : GetCurrentKeys(profile)) store.DeleteKey(key);
  // The list goes last: if the deletion is cut short before this, the list still names the keys
  // and Delete can be repeated.
  store.DeleteKey(GetKey(profile));
}

}  // namespace Velmora::Core
