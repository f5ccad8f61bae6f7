#pragma once

#include <cstdint>
#include <string>

#include "engine/core/data_asset.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

enum class BuffTypes : std::int32_t { HEALTH = 0, POWER = 1, SHIELD = 2, SPEED = 3, CURRENCY = 4 };

// The data asset of one buff, granted by pick-ups and shown by buff meters. Read-only at run time;
// two buffs are the same buff only when they are the same asset.
class BuffData : public engine::DataAsset {
 public:
  BuffTypes buffType = BuffTypes::HEALTH;
  // Whole seconds, 0 to 30.
  std::int32_t duration = 10;
  // Applied once per second of the buff, -100 to 100; below 0 the buff is harmful.
  std::int32_t valuePerTick = 0;
  // Posted on collection, and on a refused harmful pick-up; "{0}" is the pick-up's name.
  std::string pickupMessage;
  std::string pickupFailMessage;
  // The pooled meter the HUD's buff display shows for it; none shows no meter.
  engine::Ref<engine::SceneObject> buffMeterPrefab;

  bool isHarmful() const { return valuePerTick < 0; }
};
