#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"

class SlotCredits;

// The slot kit's launcher: keeps the bankroll while no machine is loaded.
class SlotManager : public engine::Behaviour {
  ENGINE_COMPONENT(SlotManager)

 public:
  std::int32_t credits = 0;
  // The loaded machine's credit keeper.
  engine::Ref<SlotCredits> slotCredits;

  // Takes the player's balance into the bankroll, saves it under "credits" and removes the machine.
  void unloadSlot();
};
