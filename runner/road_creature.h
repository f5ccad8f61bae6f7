#pragma once

#include "engine/core/component_type.h"
#include "runner/creatures/creature.h"

namespace SolvaneGames::Runner {

// A creature of the runner's road before it has a species: each fixed step it runs the base's
// status tick, so it lives, culls and dies like any creature, and it moves by nothing else.
class RoadCreature : public Creature {
  ENGINE_COMPONENT(RoadCreature)

 public:
  RoadCreature() = default;

  void FixedUpdate() override { StatusUpdate(); }
};

}  // namespace SolvaneGames::Runner
