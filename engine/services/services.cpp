/*
 * Keeps the settings and the initialised flag in a module of the current Runtime, which the static
 * methods reach through Current. InitializeAsync reads the settings as they are at the call, so
 * Configure has to come first.
 */
#include "engine/services/services.h"

#include <stdexcept>

#include "engine/core/runtime.h"

namespace engine {

Services& Services::Current() { return Runtime::Current().Module<Services>(); }

void Services::Configure(ServicesSettings settings) { Current().settings_ = std::move(settings); }

const ServicesSettings& Services::settings() { return Current().settings_; }

std::filesystem::path Services::DataFile(std::string_view name) {
  const std::filesystem::path& folder = settings().dataFolder;
  // Joining an empty folder with a name would give a path relative to the working directory.
  return folder.empty() ? std::filesystem::path() : folder / name;
}

Task<> Services::InitializeAsync() {
  TaskSource<> initialized;
  Services& services = Current();
  if (services.settings_.internetReachable) {
    services.initialized_ = true;
    initialized.SetResult();
  } else {
    initialized.SetException(std::make_exception_ptr(
        std::runtime_error("Online services cannot be initialized without an internet connection")));
  }
  return initialized.task();
}

bool Services::isInitialized() { return Current().initialized_; }

}  // namespace engine
