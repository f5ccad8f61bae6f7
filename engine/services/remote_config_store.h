#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/remote_config_values.h"

namespace engine {

enum class ConfigOrigin { Default = 0, Cached = 1, Remote = 2 };

struct ConfigResponse {
  ConfigOrigin origin = ConfigOrigin::Default;
  // Why the remote values are not the ones in use; empty for remote values.
  std::string error;
};

// The values in use and where they came from. Every remote answer is kept in the cache file,
// so that a later run without the service starts from the last values it had.
class RemoteConfigStore {
 public:
  const RemoteConfigValues& values() const { return values_; }
  ConfigOrigin origin() const { return origin_; }

  // A reply that is not a JSON object counts as a failed fetch.
  ConfigResponse AcceptReply(std::string_view body, const std::filesystem::path& cacheFile);
  // The cached values when there are any, else the defaults (no values at all).
  ConfigResponse Fallback(std::string error, const std::filesystem::path& cacheFile);

 private:
  std::optional<RemoteConfigValues> Cached(const std::filesystem::path& cacheFile) const;

  RemoteConfigValues values_;
  ConfigOrigin origin_ = ConfigOrigin::Default;
  std::optional<RemoteConfigValues> lastRemote_;
};

}  // namespace engine
