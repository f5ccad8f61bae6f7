/*
 * Covers two steps of the remote settings: a routine that gets the services initialised and signed
 * in, and a handler that copies fetched values into the game's static settings. The getters read
 * the service's current values directly and store nothing. Starting a fetch and subscribing the
 * handler are left to the caller.
 */
#include "foundation/settings/settings_remote_config.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/services/authentication.h"
#include "engine/services/services.h"
#include "game/settings/game_settings.h"

namespace KORVEX::Settings {
namespace {

using engine::RemoteConfigService;
using SolvaneGames::Settings::GameSettings;

}  // namespace

// The flag is shared by value so that it outlives the awaits; it starts as false, whatever the
// caller had put in it.
engine::Routine RemoteConfig::InitializeRemoteConfigAsync(std::shared_ptr<bool> ready) {
  *ready = false;
  // One block covers both awaits, so a standard exception from either leaves the flag false. It is
  // caught here, and the awaiting routine learns of the failure only from the flag.
  try {
    co_await engine::Services::InitializeAsync();
    // Sign-in comes after initialisation, and an existing session is kept.
    if (!engine::Authentication::isSignedIn()) co_await engine::Authentication::SignInAnonymouslyAsync();
    *ready = true;
  } catch (const std::exception& error) {
    engine::Log::Warning("The online services could not start: {}", error.what());
  }
}

void RemoteConfig::ApplyRemoteSettings(const engine::ConfigResponse& response) const {
  // The default and cached origins return early, so the settings keep the values they had.
  switch (response.origin) {
    case engine::ConfigOrigin::Default:
      engine::Log::Info("Default values will be returned");
      return;
    case engine::ConfigOrigin::Cached:
      engine::Log::Info("Cached values loaded");
      return;
    case engine::ConfigOrigin::Remote:
      engine::Log::Info("Remote Values updated");
      break;
  }
  // A key absent from the remote values sets 0 here; it does not preserve the earlier setting.
  GameSettings::Core::newPlayerStartingCoins = GetInt("new_player_starting_coins", 0);
  GameSettings::Core::continueGamePrice = GetInt("continue_game_price", 0);
  // The suffix belongs to the fallback only: a host of "shop" gives "shop/credits", while a remote
  // address is used exactly as received.
  GameSettings::Purchases::gatewayAddress = GetString("purchase_gateway_address", defaultGatewayHost + "/credits");
}

int RemoteConfig::GetInt(const std::string& key, int fallback) {
  return RemoteConfigService::appConfig().GetInt(key, fallback);
}

std::string RemoteConfig::GetString(const std::string& key, std::string fallback) {
  return RemoteConfigService::appConfig().GetString(key, std::move(fallback));
}

float RemoteConfig::GetFloat(const std::string& key, float fallback) {
  return RemoteConfigService::appConfig().GetFloat(key, fallback);
}

std::int64_t RemoteConfig::GetLong(const std::string& key, std::int64_t fallback) {
  return RemoteConfigService::appConfig().GetLong(key, fallback);
}

std::string RemoteConfig::GetJson(const std::string& key) { return RemoteConfigService::appConfig().GetJson(key); }

std::vector<std::string> RemoteConfig::GetKeys(const std::string& /*key*/) {
  return RemoteConfigService::appConfig().GetKeys();
}

std::size_t RemoteConfig::GetHashCode() { return RemoteConfigService::appConfig().GetHashCode(); }

}  // namespace KORVEX::Settings
