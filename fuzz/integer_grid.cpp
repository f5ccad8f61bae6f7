// Arbitrary text to the reader of the random-number service's grids: it answers nothing or a grid
// of equal-length rows, and never fails otherwise.
#include "casino/slots/integer_grid.h"

#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto grid = ReadIntegerGrid(fuzz::TextOf(data, size));
  if (grid) {
    for (const auto& row : *grid) {
      if (row.size() != grid->front().size()) __builtin_trap();
    }
  }
  return 0;
}
