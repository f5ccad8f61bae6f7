/*
 * Builds the text shown for a win and the names of the machine's states.
 */
#include "casino/slots/slot_records.h"

#include "engine/text/number_format.h"

void SlotWinData::setPaid(int pay) {
  paid = pay;
  // matches and setName are read here, so they must be filled in before the pay is set.
  readout = std::to_string(matches) + " " + setName + " pays " + engine::ToText(pay, "N0");
}

std::string SlotStateName(SlotState state) {
  switch (state) {
    case SlotState::ready:
      return "ready";
    case SlotState::spinning:
      return "spinning";
    case SlotState::snapping:
      return "snapping";
    case SlotState::playingwins:
      return "playingwins";
    case SlotState::dirty:
      return "dirty";
  }
  return std::to_string(static_cast<int>(state));
}
