/*
 * Reads integer grids from text, turning the parser's DataError into nothing.
 */
#include "casino/slots/integer_grid.h"

#include "engine/data/data_error.h"
#include "engine/data/int_grid.h"

std::optional<SlotGrid> ReadIntegerGrid(std::string_view text) {
  try {
    return engine::ParseIntGrid(text);
  } catch (const engine::DataError&) {
    return std::nullopt;
  }
}

// The first row is enough to look at, since the rows ReadIntegerGrid accepts have equal length.
bool HoldsAnyElement(const SlotGrid& grid) { return !grid.empty() && !grid.front().empty(); }
