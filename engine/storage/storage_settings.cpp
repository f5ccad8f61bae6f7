/*
 * Prints storage warnings to standard error and makes sure the data folder exists before a store
 * opens a file in it.
 */
#include "engine/storage/storage_settings.h"

#include <cstdio>
#include <system_error>

#include "engine/storage/storage_error.h"

namespace engine {

void PrintStorageWarning(const std::string& text) {
  std::fprintf(stderr, "Warning: %s\n", text.c_str());
  std::fflush(stderr);
}

// The result refers to the argument itself, so it must not be kept beyond the life of a temporary
// path.
const std::filesystem::path& EnsureDataFolder(const std::filesystem::path& dataFolder) {
  std::error_code error;
  std::filesystem::create_directories(dataFolder, error);
  if (error) throw StorageError("Cannot create the data folder " + dataFolder.string() + ": " + error.message());
  return dataFolder;
}

}  // namespace engine
