#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/sqlite_database.h"
#include "engine/storage/storage_settings.h"

namespace engine {

// Typed local preferences: integers, floats and texts by key, kept in "preferences.db" in the
// data folder. Each key remembers the type it was last written with; reading it as another
// type answers the default. Every change is durable when its call returns; writing a value a
// key already holds costs only a lookup. Reads are served from memory, so one store per data
// folder is open at a time. A file that does not open as a store is moved aside (kept) and an
// empty store takes its place, with a warning naming both files. Other failures throw
// StorageError; a failed write changes nothing.
class PreferenceStore {
 public:
  static PreferenceStore Open(const std::filesystem::path& dataFolder,
                              const StorageWarning& warn = PrintStorageWarning);
  static PreferenceStore OpenInMemory();  // for tests of code that only needs a store

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

 private:
  using Value = std::variant<int, float, std::string>;

  explicit PreferenceStore(SqliteDatabase database);
  void Load();
  template <typename T>
  T Get(std::string_view key, T defaultValue) const;
  void Set(std::string_view key, Value value);

  SqliteDatabase database_;
  SqliteStatement upsert_;
  SqliteStatement delete_;
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
