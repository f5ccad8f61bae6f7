/*
 * Takes the launch in order: Awake claims the single instance, Start hands the gateway host to the
 * configuration, and a routine initialises the services, subscribes to completed fetches and asks
 * for the first one.
 */
#include "foundation/settings/online_services.h"

#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/services/device.h"
#include "engine/services/remote_config_service.h"
#include "foundation/kit/claim_instance.h"
#include "foundation/scenes/scene_events.h"

namespace KORVEX::Settings {

void OnlineServices::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("OnSceneLoadComplete", &OnlineServices::OnSceneLoadComplete);
}

std::shared_ptr<RemoteConfig> OnlineServices::remoteConfig() {
  const engine::Ref<OnlineServices> kept = instance_.get();
  return kept ? kept->_remoteConfig : nullptr;
}

void OnlineServices::Awake() {
  // A refused component leaves here, before it can make its object persistent or subscribe to
  // scene loads.
  if (!ClaimInstance(instance_, *this, Refused::Object)) return;
  if (persistThruSceneChange) engine::DontDestroyOnLoad(sceneObject());
  if (_refreshOnSceneChange) SceneEvents::sceneLoadComplete.Add(*this, &OnlineServices::OnSceneLoadComplete);
}

void OnlineServices::Start() {
  // A refused copy is destroyed at the end of the frame it was made in, but still starts in it.
  if (instance_.get().get() != this) return;
  // Must be set before any fetch completes, since ApplyRemoteSettings builds its fallback address
  // from it.
  _remoteConfig->defaultGatewayHost = purchaseGatewayHost;
  StartRoutine(StartServices());
}

engine::Routine OnlineServices::StartServices() {
  // The routine and the fetch handler share ownership of the configuration, so neither depends on
  // the component to keep it alive.
  const std::shared_ptr<RemoteConfig> config = _remoteConfig;
  if (engine::Device::internetReachable()) {
    const auto ready = std::make_shared<bool>(false);
    co_await config->InitializeRemoteConfigAsync(ready);
    // After a failed start no handler is added and the first fetch is not requested.
    if (!*ready) co_return;
  }
  // Subscribing before the fetch ensures that its completion is not missed.
  engine::RemoteConfigService::fetchCompleted().Add(
      *this, [config](const engine::ConfigResponse& response) { config->ApplyRemoteSettings(response); });
  engine::RemoteConfigService::FetchConfigs();
}

void OnlineServices::OnSceneLoadComplete() {
  if (_refreshOnSceneChange) engine::RemoteConfigService::FetchConfigs();
}

}  // namespace KORVEX::Settings
