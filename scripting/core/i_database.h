#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/data_asset.h"
#include "engine/core/resources.h"
#include "engine/core/static_reset.h"
#include "scripting/core/full_type_name.h"

namespace Velmora::Core {

// The base of the framework's settings assets. Each is a data asset that content registers under
// "Velmora/Databases/<last part of its dotted name>" (DatabaseGeneral for
// "Velmora.Core.DatabaseGeneral"); one that is missing reads as an empty one with its defaults,
// the same empty instance for every load of the run.
class IDatabase : public engine::DataAsset {
 public:
  static constexpr std::string_view DATABASE_RESOURCE_PATH = "Velmora/Databases";

  // The last dot-separated part of the dotted name, with ".asset" when asked.
  static std::string GetAssetFilename(std::string_view fullTypeName, bool withExtension);

  // The shared asset; when it is missing, none if onlyLoad, else the run's empty one.
  template <class T>
  static std::shared_ptr<T> LoadDatabase(bool onlyLoad = false) {
    const std::string path = PathOf(FullTypeName<T>());
    if (std::shared_ptr<T> loaded = engine::Resources::Load<T>(path)) return loaded;
    if (onlyLoad) return nullptr;
    std::shared_ptr<IDatabase>& empty = emptyInstances_.get()[std::string(FullTypeName<T>())];
    if (!empty) empty = std::make_shared<T>();
    return std::static_pointer_cast<T>(empty);
  }
  // A copy of LoadDatabase<T>(false): changing it leaves the shared asset alone.
  template <class T>
  static std::shared_ptr<T> LoadDatabaseCopy() {
    return std::make_shared<T>(*LoadDatabase<T>(false));
  }

 private:
  static std::string PathOf(std::string_view fullTypeName);

  // By full type name.
  static inline engine::Resettable<std::map<std::string, std::shared_ptr<IDatabase>>> emptyInstances_;
};

}  // namespace Velmora::Core
