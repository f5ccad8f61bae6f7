#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The identifier kept in `file`: the 32 digits of a `RandomIdentifier` (so a seeded session
// makes the same one), made and written on first use. A missing or damaged file gets a fresh one; an
// unwritable folder still answers one that lasts as long as the caller keeps it.
std::string LoadOrCreateIdentifier(const std::filesystem::path& file);

}  // namespace engine
