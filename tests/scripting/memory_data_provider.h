#pragma once

#include <map>
#include <string>
#include <string_view>

#include "scripting/core/i_data_provider.h"

namespace scripting_test {

// A data provider that keeps its keys in memory; numbers go through their text as the base's do.
class MemoryDataProvider final : public Velmora::Core::IDataProvider {
 public:
  std::map<std::string, std::string, std::less<>> values;

  std::string GetString(std::string_view key, std::string_view defaultValue) override {
    const auto found = values.find(key);
    return found != values.end() ? found->second : std::string(defaultValue);
  }
  void SetString(std::string_view key, std::string_view value) override { values[std::string(key)] = value; }
  void DeleteAll() override { values.clear(); }
  void DeleteKey(std::string_view key) override {
    if (const auto found = values.find(key); found != values.end()) values.erase(found);
  }
  bool HasKey(std::string_view key) override { return values.contains(key); }
};

}  // namespace scripting_test
