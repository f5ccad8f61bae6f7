#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/services/remote_config_service.h"

namespace KORVEX::Settings {

// Brings the online services up and applies the remote settings that the game keeps in its
// static settings. Every fetch passes empty user and application attributes.
class RemoteConfig {
 public:
  struct userAttributes {};
  struct appAttributes {};

  // The host of the purchase page while the remote settings name none; "/credits" follows it.
  std::string defaultGatewayHost;

  // Awaited from a routine: initialises the services, then signs in anonymously unless signed in
  // already. `ready` answers whether both succeeded; a failure is logged as a warning.
  engine::Routine InitializeRemoteConfigAsync(std::shared_ptr<bool> ready);
  // The fetch-completed handler: only remote values change the game's settings.
  void ApplyRemoteSettings(const engine::ConfigResponse& response) const;

  // Reads of the values of the last completed fetch.
  static int GetInt(const std::string& key, int fallback = 0);
  static std::string GetString(const std::string& key, std::string fallback = "");
  static float GetFloat(const std::string& key, float fallback = 0.0f);
  static std::int64_t GetLong(const std::string& key, std::int64_t fallback = 0);
  static std::string GetJson(const std::string& key);
  // Every key present; the argument is not used.
  static std::vector<std::string> GetKeys(const std::string& key);
  static std::size_t GetHashCode();
};

}  // namespace KORVEX::Settings
