#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Writes to a temporary file of its own beside `file`, syncs it, renames it over `file` and
// syncs the folder, so a reader sees the old text or the new, never half of one, and the new
// one outlives a crash once this returns. The file is private to its owner. Creates the folder.
// False when anything failed, and then no temporary file is left; an empty path is never
// written.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view text);
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}  // namespace engine
