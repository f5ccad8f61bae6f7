/*
 * Forwards static calls to the remote-config service and keeps no values of its own, so the same
 * read can answer differently once another fetch completes.
 */
#include "foundation/settings/remote_config.h"

namespace {

const engine::RemoteConfigValues& Values() { return engine::RemoteConfigService::appConfig(); }

}  // namespace

// Completion is reported through the fetch-completed event, so a caller that needs the new values
// should add its action before calling this.
void RemoteConfig::Initialize() { engine::RemoteConfigService::FetchConfigs(); }

bool RemoteConfig::GetBool(const std::string& key, bool fallback) { return Values().GetBool(key, fallback); }

float RemoteConfig::GetFloat(const std::string& key, float fallback) { return Values().GetFloat(key, fallback); }

int RemoteConfig::GetInt(const std::string& key, int fallback) { return Values().GetInt(key, fallback); }

std::int64_t RemoteConfig::GetLong(const std::string& key, std::int64_t fallback) {
  return Values().GetLong(key, fallback);
}

std::string RemoteConfig::GetString(const std::string& key, std::string fallback) {
  // The fallback was taken by value, so it can be moved on without another copy.
  return Values().GetString(key, std::move(fallback));
}

std::vector<std::string> RemoteConfig::GetKeys(const std::string& /*key*/, const std::string& /*fallback*/) {
  return Values().GetKeys();
}

std::size_t RemoteConfig::GetHashCode(const std::string& /*key*/, const std::string& /*fallback*/) {
  return Values().GetHashCode();
}
