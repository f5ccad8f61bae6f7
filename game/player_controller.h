#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"

// Marks the controllable player's object; the action mode takes the actor on it as the player's.
class PlayerController : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerController)
};
