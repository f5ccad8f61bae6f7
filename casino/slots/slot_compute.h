#pragma once

#include "casino/slots/slot_records.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"

// The machine's win computation over the landed window.
class SlotCompute : public engine::Behaviour {
  ENGINE_COMPONENT(SlotCompute)

 public:
  // Evaluates the paylines and scatter sets of the landed window; no set pays yet.
  SlotWinSpin calculateAllLinesWins() { return {}; }
};
