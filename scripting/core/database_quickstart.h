#pragma once

#include <memory>

#include "scripting/core/i_database.h"

namespace Velmora::Core {

// Settings without fields of their own, loaded like the others.
class DatabaseQuickstart : public IDatabase {
 public:
  static constexpr std::string_view kFullName = "Velmora.Core.DatabaseQuickstart";

  static std::shared_ptr<DatabaseQuickstart> Load() { return LoadDatabase<DatabaseQuickstart>(false); }
};

}  // namespace Velmora::Core
