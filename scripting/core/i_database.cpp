/*
 * Derives an asset's file name and resource path from a dotted type name.
 */
#include "scripting/core/i_database.h"

#include <fmt/format.h>

namespace Velmora::Core {

std::string IDatabase::GetAssetFilename(std::string_view fullTypeName, bool withExtension) {
  // Without a dot, rfind gives npos and adding 1 wraps to 0, so the whole name is kept.
  const std::string_view name = fullTypeName.substr(fullTypeName.rfind('.') + 1);
  return withExtension ? fmt::format("{0}.asset", name) : std::string(name);
}

std::string IDatabase::PathOf(std::string_view fullTypeName) {
  return fmt::format("{}/{}", DATABASE_RESOURCE_PATH, GetAssetFilename(fullTypeName, false));
}

}  // namespace Velmora::Core
