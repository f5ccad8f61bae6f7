#pragma once

#include <string>
#include <vector>

#include "engine/core/runtime_module.h"

namespace engine {

// What the device tells about itself, for the current Runtime. Quitting is Application::Quit.
class Device final : public RuntimeModule {
 public:
  // Made once per data folder and kept there.
  static const std::string& uniqueIdentifier();
  static bool internetReachable();
  static const std::string& applicationVersion();

  // Recorded; handed to the desktop's browser only when the settings say so.
  static void OpenUrl(const std::string& url);
  static const std::vector<std::string>& openedUrls();

 private:
  static Device& Current();

  std::string identifier_;
  std::vector<std::string> openedUrls_;
};

}  // namespace engine
