#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"

// Keeps one object alive at a spawn point; driven by being enabled or disabled.
class GenericSpawner : public engine::Behaviour {
  ENGINE_COMPONENT(GenericSpawner)
};
