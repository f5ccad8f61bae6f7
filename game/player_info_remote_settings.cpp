// The profile's handler of the remote settings.
#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/device.h"
#include "engine/services/remote_config_service.h"
#include "engine/text/number_parse.h"
#include "game/managers/player_manager.h"
#include "game/player_info.h"
#include "game/settings/game_settings.h"

namespace SolvaneGames {
namespace {

constexpr std::string_view kProductionVersionKey = "production_version";

// A version such as "1.2.3" as the whole number 123; none when that does not read.
std::optional<std::int32_t> VersionNumber(std::string text, std::string_view whose) {
  // The text is taken by value, so the caller's string keeps its dots. The warning below shows the
  // stripped form: "1.2b" is reported as "12b".
  std::erase(text, '.');
  const std::optional<std::int32_t> number = engine::TryParseInt32(text, engine::Culture::Invariant());
  if (!number) engine::Log::Warning("Unreadable version \"{0}\" of {1}", text, whose);
  return number;
}

}  // namespace

void PlayerInfo::ApplyRemoteSettings(const engine::ConfigResponse& /*response*/) {
  // The values come from the service's current configuration, not from the response passed in.
  const engine::RemoteConfigValues& values = engine::RemoteConfigService::appConfig();
  const int startingCoins = values.GetInt("new_player_starting_coins", 0);
  Settings::GameSettings::Core::newPlayerStartingCoins = startingCoins;
  // StoredBalance uses this for a record without a balance, and SavePlayerData for a new user's
  // first save. Credits that are already loaded do not change.
  if (playerManager) playerManager->startingMoney = startingCoins;
  engine::Log::Info("New Player starting Coins set to {0}", startingCoins);

  rewardsVisible = values.GetBool("rewards_visible", false);
  engine::Log::Info("Display Rewards: {0}", rewardsVisible ? "True" : "False");

  // Cleared first, so that each path on which a version does not read ends with false.
  isBeta_ = false;
  const std::optional<std::int32_t> production =
      VersionNumber(values.GetString(std::string(kProductionVersionKey)), kProductionVersionKey);
  if (production) {
    productionVersion = *production;
    const std::optional<std::int32_t> application =
        VersionNumber(engine::Device::applicationVersion(), "the application");
    // Production 123 against application 124 is a beta; equal numbers are not. The optional is
    // tested before it is read, so an unreadable application version gives false.
    isBeta_ = application && productionVersion < *application;
  }
  // When the production version did not read, this logs the number kept from before, which is 0 at
  // first.
  engine::Log::Info("Production version: {0}", productionVersion);
}

void PlayerInfo::OnDestroy() {
  // Without a service there is no subscription to leave, and none is made just for that.
  if (engine::Runtime::Exists() && engine::Runtime::Current().FindModule<engine::RemoteConfigService>()) {
    engine::RemoteConfigService::fetchCompleted().Remove(*this, &PlayerInfo::ApplyRemoteSettings);
  }
}

}  // namespace SolvaneGames
