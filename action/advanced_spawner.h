#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"

// Pops a burst of loot around itself; named by GameEvents::Gameplay::spawnLoot.
class AdvancedSpawner : public engine::Behaviour {
  ENGINE_COMPONENT(AdvancedSpawner)
};
