#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/storage_error.h"
#include "engine/storage/storage_settings.h"

namespace engine {

// Moves a damaged store file aside, with its journal files, to the first free name
// "<file>.damaged-<n>", and answers that name. The file is kept, never deleted. Throws
// StorageError when it cannot be moved.
std::filesystem::path MoveAside(const std::filesystem::path& file);

// Answers `open()`. When that finds the content of `file` damaged, the file is moved aside, `warn`
// names both files and `replacement` (what now stands in its place), and `open()` runs once more
// without it. Every other failure reaches the caller as it was.
template <typename Open>
auto OpenOrMoveAside(const std::filesystem::path& file, std::string_view replacement, const StorageWarning& warn,
                     Open open) -> decltype(open()) {
  try {
    return open();
  } catch (const DamagedStoreError& error) {
    const std::filesystem::path aside = MoveAside(file);
    warn(std::string(error.what()) + "; the damaged file was moved aside to " + aside.string() + " and " +
         std::string(replacement) + " takes its place");
  }
  return open();
}

}  // namespace engine
