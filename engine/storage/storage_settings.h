#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

// How a store tells of what it mended on its own (a damaged file moved aside, entries dropped),
// so the player learns of it while play goes on.
using StorageWarning = std::function<void(const std::string& text)>;

// Writes the warning to standard error as the engine's log writes its warnings.
void PrintStorageWarning(const std::string& text);

// Where the local stores keep their files: the user's data folder, chosen by the app at boot
// (tests use a temporary folder), and where their warnings go.
struct StorageSettings {
  std::filesystem::path dataFolder;
  StorageWarning warn = PrintStorageWarning;
};

// The folder, created with its parents when missing; throws StorageError when it cannot be.
const std::filesystem::path& EnsureDataFolder(const std::filesystem::path& dataFolder);

}  // namespace engine
