#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The identifier kept in `file`: 32 lower-case hexadecimal digits from the system's random
// source, made and written on first use. A missing or damaged file gets a fresh one; an
// unwritable folder still answers one that lasts as long as the caller keeps it.
std::string LoadOrCreateIdentifier(const std::filesystem::path& file);

}  // namespace engine
