#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/storage_settings.h"

namespace engine {

// The game's protected credentials (see CredentialStore). The app opens them on its data
// folder at boot; until then, and when the key file there is refused (with a warning that says
// how to mend it), they live in memory only. Close() forgets the store, as does every Runtime
// construction.
class Credentials {
 public:
  static void Open(const StorageSettings& settings);
  static void Close();

  static void Store(std::string_view entry, std::string_view secret);
  static std::optional<std::string> Read(std::string_view entry);
  static void Delete(std::string_view entry);
};

}  // namespace engine
