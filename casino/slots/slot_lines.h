#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"

// The machine's payline drawing; the machine only finds it among its companions so far.
class SlotLines : public engine::Behaviour {
  ENGINE_COMPONENT(SlotLines)
};
