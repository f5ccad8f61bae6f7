#pragma once

#include <filesystem>
#include <vector>

// Where the game looks for its data files when no folder is named, in order: "resources"
// beside the executable (the build links the source tree's there), then the folder that an
// installation puts them in (set when the build is configured). The game uses the first that
// exists, wherever it is started from.
std::vector<std::filesystem::path> DefaultResourcesFolders();
