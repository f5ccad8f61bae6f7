#pragma once

#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/static_reset.h"
#include "foundation/settings/settings_remote_config.h"

namespace KORVEX::Settings {

// Brings the online services up at launch and fetches the remote settings; with
// `_refreshOnSceneChange` it fetches them again after every completed scene load. The first
// component stays; a later one is destroyed with its whole object at once.
class OnlineServices : public engine::Behaviour {
  ENGINE_COMPONENT(OnlineServices)

 public:
  class EventOnRemoteConfigFetched : public engine::Event<> {};
  // Nothing raises or hears it.
  static inline EventOnRemoteConfigFetched OnRemoteConfigFetched;

  bool persistThruSceneChange = true;
  bool _refreshOnSceneChange = false;
  // The purchase page's host while the remote settings name none.
  std::string purchaseGatewayHost;

  OnlineServices() : _remoteConfig(std::make_shared<RemoteConfig>()) {}

  static engine::Ref<OnlineServices> instance() { return instance_.get(); }
  // The kept component's remote configuration; none while no component is kept.
  static std::shared_ptr<RemoteConfig> remoteConfig();

  // Asks for a new fetch when `_refreshOnSceneChange` is on.
  void OnSceneLoadComplete();

  void Awake() override;
  void Start() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);
  // Without an internet connection the fetch is still asked for, without initialisation.
  engine::Routine StartServices();

  std::shared_ptr<RemoteConfig> _remoteConfig;
  static inline engine::Resettable<engine::Ref<OnlineServices>> instance_;
};

}  // namespace KORVEX::Settings
