#pragma once

#include "casino/slots/slot_records.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"

// The machine's win display. It keeps the win on show; cycling through the wins with their boxes
// and lines is not built yet.
class SlotWins : public engine::Behaviour {
  ENGINE_COMPONENT(SlotWins)

 public:
  // The win on show, or none.
  SlotWinDataPtr currentWin;

  // Takes every win off the display.
  void reset() { currentWin = nullptr; }
};
