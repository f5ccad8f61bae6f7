/*
 * Serves device facts from the services settings, and keeps the identifier and the opened
 * addresses in the current Runtime's module, so a new Runtime starts with neither in memory.
 */
#include "engine/services/device.h"

#include "engine/core/runtime.h"
#include "engine/services/persistent_identifier.h"
#include "engine/services/services.h"
#include "engine/services/system_browser.h"

namespace engine {

Device& Device::Current() { return Runtime::Current().Module<Device>(); }

const std::string& Device::uniqueIdentifier() {
  Device& device = Current();
  // Loaded on the first request and kept, so later calls answer the same id even if the file could
  // not be written.
  if (device.identifier_.empty()) device.identifier_ = LoadOrCreateIdentifier(Services::DataFile("device_id"));
  return device.identifier_;
}

bool Device::internetReachable() { return Services::settings().internetReachable; }

const std::string& Device::applicationVersion() { return Services::settings().applicationVersion; }

void Device::OpenUrl(const std::string& url) {
  // Recorded whether or not the browser is launched, so the list covers every request.
  Current().openedUrls_.push_back(url);
  if (Services::settings().launchSystemBrowser) LaunchSystemBrowser(url);
}

const std::vector<std::string>& Device::openedUrls() { return Current().openedUrls_; }

}  // namespace engine
