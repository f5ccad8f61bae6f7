#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/services/remote_config_service.h"

// The vendor's older remote-settings interface, over the same service as the online services.
// Reads answer the values of the last completed fetch.
class RemoteConfig {
 public:
  RemoteConfig() = delete;

  // Starts a fetch with empty user and application attributes.
  static void Initialize();
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  static void AddFetchCompleteAction(Owner& owner, Method handler) {
    engine::RemoteConfigService::fetchCompleted().Add(owner, handler);
  }
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  static void RemoveFetchCompleteAction(Owner& owner, Method handler) {
    engine::RemoteConfigService::fetchCompleted().Remove(owner, handler);
  }

  static bool GetBool(const std::string& key, bool fallback = false);
  static float GetFloat(const std::string& key, float fallback = 0.0f);
  static int GetInt(const std::string& key, int fallback = 0);
  static std::int64_t GetLong(const std::string& key, std::int64_t fallback = 0);
  static std::string GetString(const std::string& key, std::string fallback = "");
  // Both ignore their arguments.
  static std::vector<std::string> GetKeys(const std::string& key, const std::string& fallback = "");
  static std::size_t GetHashCode(const std::string& key, const std::string& fallback = "");
};
