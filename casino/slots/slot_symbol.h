#pragma once

#include "casino/slots/slot_records.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"

// On every symbol template. At run time only `symbolIndex` counts: the machine writes it when it
// makes or pools a symbol, and every evaluation reads a symbol's identity from it. The other
// fields mirror SlotSymbolInfo for authoring.
class SlotSymbol : public engine::Behaviour {
  ENGINE_COMPONENT(SlotSymbol)

 public:
  bool linked = false;
  LinkPosition linkPosition = LinkPosition::Top;
  bool isWild = false;
  int clampPerReel = 0;
  int clampTotal = 0;
  int symbolIndex = 0;
  bool perReelFrequency = false;
  int reelIndex = 0;
};
