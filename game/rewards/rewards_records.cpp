/*
 * Parses reply bodies under the invariant culture, so that the device's regional settings do not
 * affect the result.
 */
#include "game/rewards/rewards_records.h"

#include "engine/text/number_parse.h"

namespace SolvaneGames::Rewards {

std::optional<std::int32_t> ReadRewardsInteger(std::string_view body) {
  return engine::TryParseInt32(body, engine::Culture::Invariant());
}

}  // namespace SolvaneGames::Rewards
