#pragma once

#include <string>
#include <vector>

namespace content {

// The example machines of the slot kit's test launcher, as resources by name: "3ReelSlot2D",
// "5ReelSlot2D", "3ReelRetroSlot2D", "5ReelRetroSlot2D", "TinyRetro" and "3DSlot". Each has a
// three-row window, at least four symbols and its own screen panel; the launcher loads them,
// the game never does.
void RegisterSlotExamples();
// Their names, in the launcher's order.
std::vector<std::string> SlotExampleNames();

}  // namespace content
