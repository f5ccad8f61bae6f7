#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "foundation/kit/ranged_value.h"

namespace KORVEX::Actors {

// A side actors take. Matched by asset name in faction lists and by identity in ally alerts.
class FactionDefinition : public engine::DataAsset {};

// One effect state an actor can be in.
class EffectStateDefinition : public engine::DataAsset {};

class LootTableDefinition : public engine::DataAsset {
 public:
  struct ItemDrop {
    engine::Ref<engine::SceneObject> itemPrefab;
    float dropChance = 0;
    KORVEX::RangedInt quantity;
  };
  std::vector<ItemDrop> itemDrops;
};

// How an actor stands to a faction: below 0 hostile, above 0 friendly, 0 neutral.
struct ActorFaction {
  std::shared_ptr<FactionDefinition> faction;
  std::int32_t value = 0;
};

}  // namespace KORVEX::Actors
