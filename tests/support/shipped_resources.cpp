#include "tests/support/shipped_resources.h"

namespace test_support {

// The build hands this one file the source folder; file-relative paths would break under a
// compiler cache that rewrites them relative to the build folder.
std::filesystem::path ShippedResources() { return std::filesystem::path(SOURCE_ROOT) / "content" / "resources"; }

}  // namespace test_support
