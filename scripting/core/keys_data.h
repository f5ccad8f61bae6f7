#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json_record.h"

namespace Velmora::Core {

// Every key written for a profile, so that deleting the profile can remove them all.
class KeysData {
 public:
  static constexpr std::string_view STORE_KEYFMT = "gamedata:{0:D2}:key-references";

  struct Data {
    std::vector<std::string> keys;
    static constexpr auto Fields() { return engine::JsonFields(engine::Field("keys", &Data::keys)); }
  };

  // Stores the union of the profile's list and `keys`: the stored ones first, then the new ones
  // in order, each once.
  void Update(int profile, const std::vector<std::string>& keys) const;
  // An empty, missing or unreadable list is empty.
  std::vector<std::string> GetCurrentKeys(int profile) const;
  std::string GetKey(int profile) const;
  // Removes every listed key, then the list.
  void Delete(int profile) const;
};

}  // namespace Velmora::Core
