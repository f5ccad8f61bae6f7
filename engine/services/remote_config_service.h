#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/runtime_module.h"
#include "engine/core/task.h"
#include "engine/services/remote_config_store.h"
#include "engine/services/remote_config_values.h"

namespace engine {

// The remote configuration of the current Runtime, fetched by GET from the configured address.
class RemoteConfigService final : public RuntimeModule {
 public:
  // Completes, and raises fetchCompleted, in the request poll of a later frame: with the
  // remote values; when they cannot be had (offline, no address, a failed request, a reply
  // that is not a JSON object), with the cached ones, else with none, so reads give defaults.
  static Task<ConfigResponse> FetchConfigs();
  static Event<const ConfigResponse&>& fetchCompleted();
  // The values of the last completed fetch; empty before the first.
  static const RemoteConfigValues& appConfig();
  static ConfigOrigin origin();

  // Completes the fetches that needed no request.
  void OnBeforeUpdate() override;

 private:
  static RemoteConfigService& Current();
  void Complete(TaskSource<ConfigResponse>& fetch, const ConfigResponse& response);

  RemoteConfigStore store_;
  Event<const ConfigResponse&> fetchCompleted_;
  std::vector<std::pair<TaskSource<ConfigResponse>, std::string>> withoutRequest_;
};

}  // namespace engine
