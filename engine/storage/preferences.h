#pragma once

#include <string>
#include <string_view>

#include "engine/storage/storage_settings.h"

namespace engine {

// The game's local preferences (see PreferenceStore for the rules). The app opens them on its
// data folder at boot; until then they live in memory only. Close() forgets the store, as does
// every Runtime construction, which gives every test a clean slate.
class Preferences {
 public:
  static void Open(const StorageSettings& settings);
  static void Close();

  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
};

}  // namespace engine
