#pragma once

#include <optional>
#include <string_view>

#include "casino/slots/slot_grid.h"

// Reads a JSON array of equal-length arrays of integers within the 32-bit range, as the
// random-number service answers; any other text, shape or value reads as nothing.
std::optional<SlotGrid> ReadIntegerGrid(std::string_view text);

// Whether the grid holds at least one element.
bool HoldsAnyElement(const SlotGrid& grid);
