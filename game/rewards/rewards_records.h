#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/json_record.h"

// The two records of the rewards web service.
namespace SolvaneGames::Rewards {

// The custom-data key of the player's answer to the programme, in the backend account; the
// programme writes it, the game only reads it.
inline constexpr std::string_view kOptInKey = "kovendrarewards_optIn";

// The programme's configuration as the service sends it; members the reply leaves out keep
// these defaults.
struct ClientConfig {
  // Seconds of one activity interval.
  std::int32_t Interval = 20;
  // Seconds between two posts of cached time steps.
  std::int32_t UpdateInterval = 60;
  // Part of the reply; the client does not use it.
  std::int32_t Secondsvaluepoints = 10;
  // An interval reports a time step only with more input frames than this.
  std::int32_t MinInputEventsPerInterval = 5;
  // Time steps wait in the client's cache instead of being posted at once.
  bool EnableCachedOutput = false;
  // Input counting and time steps stop.
  bool Disabled = false;

  static constexpr auto Fields() {
    return engine::JsonFields(engine::Field("Interval", &ClientConfig::Interval),
                              engine::Field("UpdateInterval", &ClientConfig::UpdateInterval),
                              engine::Field("Secondsvaluepoints", &ClientConfig::Secondsvaluepoints),
                              engine::Field("MinInputEventsPerInterval", &ClientConfig::MinInputEventsPerInterval),
                              engine::Field("EnableCachedOutput", &ClientConfig::EnableCachedOutput),
                              engine::Field("Disabled", &ClientConfig::Disabled));
  }
};

// One activity report. The device's identifier is read when the report is sent, not kept.
struct RewardTimestep {
  std::int64_t UserId = 0;
  std::int32_t Interval = 0;
  std::string GameId;
};

// A reply body that is a decimal 32-bit integer (blanks around it allowed); none otherwise.
std::optional<std::int32_t> ReadRewardsInteger(std::string_view body);

}  // namespace SolvaneGames::Rewards
