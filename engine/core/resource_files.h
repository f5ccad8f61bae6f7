#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Where the data files behind the resources are, for messages that must name them.

// The folder data files are read from (see Resources::SetFolder).
std::filesystem::path ResourcesFolder();
// The file the resource at `path` ("localization/game_terms") is read from; empty for a
// registered template or asset, or a path with no file.
std::filesystem::path ResourceFile(std::string_view path);

}  // namespace engine
