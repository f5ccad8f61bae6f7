#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

class Slot;

// The player's slot experience and the level it reaches on a square-root curve: level L begins
// at (L - 1)² × xpBase. Every award is stored under "CurrentXP"; only a machine whose credit keeper
// is persistent reads it back at start.
class Leveling : public engine::Behaviour {
  ENGINE_COMPONENT(Leveling)

 public:
  static constexpr const char* kExperienceKey = "CurrentXP";

  // At least 1 for a level to be computed.
  int xpBase = 50;
  // Never negative.
  int currentXP = 0;
  int xpToNext = 0;
  int xpToCurrent = 0;
  float percentToNext = 0.0f;
  // The meter bar, stretched to the fraction of the Leveling on it.
  engine::Ref<engine::SceneObject> xpMeter;
  engine::Ref<Slot> slot;

  void Start() override;

  // Adds the experience (to at most the largest int, at least 0) and stores it; with an xpBase
  // below 1 no level is computed and the meter stays.
  void AwardXp(int amount);
  // The level now, updating the bounds and the fraction; 0, with nothing updated, for an xpBase
  // below 1.
  int computeLevel();
  int GetLevel() { return xpBase < 1 ? 0 : computeLevel(); }
};
