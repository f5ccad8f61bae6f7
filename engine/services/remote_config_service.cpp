/*
 * Fetches the remote configuration over HTTP and completes each fetch with the store's response,
 * built from the reply or from its fallback. Fetches that cannot send a request wait in a list
 * until the next update, while the others complete from the HTTP callback. Both routes end in the
 * same completion step, which settles the task and then raises the event.
 */
#include "engine/services/remote_config_service.h"

#include "engine/core/call_game_code.h"
#include "engine/core/runtime.h"
#include "engine/net/http_client.h"
#include "engine/services/services.h"

namespace engine {
namespace {

constexpr std::string_view kCacheFileName = "remote_config.json";

}  // namespace

RemoteConfigService& RemoteConfigService::Current() { return Runtime::Current().Module<RemoteConfigService>(); }

Task<ConfigResponse> RemoteConfigService::FetchConfigs() {
  RemoteConfigService& service = Current();
  TaskSource<ConfigResponse> fetch;
  const ServicesSettings& settings = Services::settings();
  if (!settings.internetReachable) {
    // Queued instead of completed here, so the caller holds the task before it settles.
    // Connectivity is checked first, so this message wins when the address is missing too.
    service.withoutRequest_.emplace_back(fetch, "No internet connection");
  } else if (settings.remoteConfigAddress.empty()) {
    service.withoutRequest_.emplace_back(fetch, "No remote configuration address is configured");
  } else {
    // The callback holds the service by reference, so the module must still exist when the reply
    // comes. Its copy of the source has to settle the task returned below.
    HttpClient::Current().Get(settings.remoteConfigAddress, [&service, fetch](const HttpRequest& request) mutable {
      const auto cacheFile = Services::DataFile(kCacheFileName);
      service.Complete(fetch, request.result() == HttpResult::Success
                                  ? service.store_.AcceptReply(request.text(), cacheFile)
                                  : service.store_.Fallback(request.error(), cacheFile));
    });
  }
  return fetch.task();
}

void RemoteConfigService::OnBeforeUpdate() {
  // Emptying the list first lets a completion start another fetch: that one lands in the fresh
  // list and waits for the next update, without disturbing this loop.
  for (auto& pending : std::exchange(withoutRequest_, {})) {
    const ConfigResponse response = store_.Fallback(std::move(pending.second), Services::DataFile(kCacheFileName));
    CallGameCode("Remote configuration fetch completion", nullptr, [&] { Complete(pending.first, response); });
  }
}

void RemoteConfigService::Complete(TaskSource<ConfigResponse>& fetch, const ConfigResponse& response) {
  // The task gets its result before the event is raised, so event handlers find the fetch already
  // settled.
  fetch.SetResult(response);
  fetchCompleted_.Raise(response);
}

Event<const ConfigResponse&>& RemoteConfigService::fetchCompleted() { return Current().fetchCompleted_; }
const RemoteConfigValues& RemoteConfigService::appConfig() { return Current().store_.values(); }
ConfigOrigin RemoteConfigService::origin() { return Current().store_.origin(); }

}  // namespace engine
