#pragma once

class Slot;

namespace content {

// The name other scene content finds the game scene's machine by; its saved settings are kept
// under it.
inline constexpr const char* kGameSlotMachineName = "VuvazUzed";

// The game scene's slot machine: five reels with a three-row window, twenty lines, a wild, fruits
// that pay anywhere along a line, a scatter and five sevens anywhere for the jackpot, the player's
// bet settings kept, symbols from the engine's generator, and a relay that asks the random-number
// service for the result of each spin that waits for one. Made in the scene being built.
Slot& BuildGameSlotMachine();

}  // namespace content
