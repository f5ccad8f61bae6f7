/*
 * Declares the store that DatabaseGeneral::GetDataProvider falls back on when no provider is set
 * and its resource does not load.
 */
#pragma once

#include <string>
#include <string_view>

#include "scripting/core/i_data_provider.h"

namespace Velmora::Core {

// The built-in provider: the engine's local preferences, same keys, numbers stored natively.
class DataProviderDefault final : public IDataProvider {
 public:
  // Answers an owned string, so the text stays valid whatever is written or deleted under the key
  // later.
  std::string GetString(std::string_view key, std::string_view defaultValue) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteAll() override;
  void DeleteKey(std::string_view key) override;
  bool HasKey(std::string_view key) override;
  float GetFloat(std::string_view key, float defaultValue) override;
  int GetInt(std::string_view key, int defaultValue) override;
  void SetFloat(std::string_view key, float value) override;
  void SetInt(std::string_view key, int value) override;
};

}  // namespace Velmora::Core
