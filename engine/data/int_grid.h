#pragma once

#include <string_view>
#include <vector>

namespace engine {

using IntGrid = std::vector<std::vector<int>>;

// A JSON array of arrays of equal length holding 32-bit integers ("[[1,2],[3,4]]"). Throws
// DataError for anything else: bad JSON, ragged rows, fractions, values past the int range.
// "[]" and "[[]]" read as they are; whether an empty grid is usable is the caller's call.
IntGrid ParseIntGrid(std::string_view text);

}  // namespace engine
