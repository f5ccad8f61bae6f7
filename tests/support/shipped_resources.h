#pragma once

#include <filesystem>

namespace test_support {

// The game's shipped data files (content/resources in the source tree).
std::filesystem::path ShippedResources();

}  // namespace test_support
