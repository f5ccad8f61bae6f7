/*
 * Parses the text, reads it into rows of ints, then checks that the rows are equally long. Value
 * errors are turned into DataError here, so callers meet one exception type for bad input.
 */
#include "engine/data/int_grid.h"

#include <string>

#include "engine/data/json_record.h"

namespace engine {

IntGrid ParseIntGrid(std::string_view text) {
  const OrderedJson json = json_detail::Parse(text);
  IntGrid grid;
  try {
    json_detail::ReadValue(json, grid);
  } catch (const json_detail::ValueError& error) {
    throw error.ToDataError();
  }
  // Starting at 1 lets an empty grid or a single row pass without a comparison.
  for (std::size_t row = 1; row < grid.size(); ++row) {
    if (grid[row].size() != grid.front().size()) {
      throw DataError("JSON grid row " + std::to_string(row) + " has " + std::to_string(grid[row].size()) +
                      " values where row 0 has " + std::to_string(grid.front().size()));
    }
  }
  return grid;
}

}  // namespace engine
