#pragma once

#include <cstdint>

#include "action/damage_info.h"
#include "engine/core/data_asset.h"
#include "foundation/kit/ranged_value.h"

namespace KORVEX::Actors {

// A designer's attack: its damage roll (maximum excluded), type and reach.
class ActorAbility : public engine::DataAsset {
 public:
  // A Death ability builds no record of its own.
  SolvaneGames::DamageType damageType = SolvaneGames::DamageType::Death;
  std::int32_t damageMin = 0;
  std::int32_t damageMax = 0;
  KORVEX::RangedFloat range{0.0f, 2.5f};
  float cooldownTime = 1.0f;
};

}  // namespace KORVEX::Actors
