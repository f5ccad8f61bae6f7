#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Writes beside `file` and renames over it, so a reader sees the old text or the new, never
// half of one. Creates the folder. False when anything failed; an empty path is never written.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view text);
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}  // namespace engine
