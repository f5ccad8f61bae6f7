#pragma once

#include <filesystem>

namespace engine {

// Where the local stores keep their files: the user's data folder, chosen by the app at boot
// (tests use a temporary folder).
struct StorageSettings {
  std::filesystem::path dataFolder;
};

// The folder, created with its parents when missing; throws StorageError when it cannot be.
const std::filesystem::path& EnsureDataFolder(const std::filesystem::path& dataFolder);

}  // namespace engine
