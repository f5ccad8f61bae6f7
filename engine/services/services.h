#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/runtime_module.h"
#include "engine/core/task.h"

namespace engine {

struct ServicesSettings {
  // Where the device and player identifiers and the cached remote configuration live; empty
  // keeps them for this run only.
  std::filesystem::path dataFolder{};
  // Answers GET with a JSON object of key to value; empty means there is none to ask.
  std::string remoteConfigAddress{};
  bool internetReachable = true;
  std::string applicationVersion = "1.0.0";
  // Addresses go to the desktop's browser only when this is on; otherwise they are only recorded.
  bool launchSystemBrowser = false;
};

// The online services of the current Runtime: their settings and initialisation.
class Services final : public RuntimeModule {
 public:
  static void Configure(ServicesSettings settings);
  static const ServicesSettings& settings();
  // A file in the data folder; empty when there is no data folder.
  static std::filesystem::path DataFile(std::string_view name);

  // Completes at once; fails without an internet connection.
  static Task<> InitializeAsync();
  static bool isInitialized();

 private:
  static Services& Current();

  ServicesSettings settings_;
  bool initialized_ = false;
};

}  // namespace engine
