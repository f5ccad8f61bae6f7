#include "casino/slots/slot_records.h"

#include "engine/text/number_format.h"

void SlotWinData::setPaid(int pay) {
  paid = pay;
  readout = std::to_string(matches) + " " + setName + " pays " + engine::ToText(pay, "N0");
}
