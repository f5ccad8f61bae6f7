/*
 * Stores plant counts in one flat array, ordered by layer, then row, then column, and copies
 * rectangular windows out of it. Single reads and window reads treat cells outside the grid as 0,
 * while writes there throw. A window is a copy, so later writes to the map don't show in it.
 */
#include "engine/physics/detail_map.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

int DetailWindow::Total(int column, int row) const {
  int total = 0;
  for (int layer = 0; layer < layerCount; ++layer) {
    total += At(layer, column, row);
  }
  return total;
}

DetailMap::DetailMap(int resolutionX, int resolutionZ, int layerCount)
    : resolutionX_(resolutionX), resolutionZ_(resolutionZ), layerCount_(layerCount) {
  if (resolutionX_ < 1 || resolutionZ_ < 1) {
    throw std::invalid_argument("a detail map needs at least one cell each way");
  }
  if (layerCount_ < 0) {
    throw std::invalid_argument("a detail map cannot have fewer than no layers");
  }
  // With no layers the array is empty, and Holds then turns down every cell before it is indexed.
  counts_.assign(static_cast<size_t>(resolutionX_) * static_cast<size_t>(resolutionZ_) *
                     static_cast<size_t>(layerCount_),
                 0);
}

// The bounds test must come first: on a map 4 cells wide, x = 4 in row 0 would otherwise index
// cell (0, 1).
int DetailMap::Count(int x, int z, int layer) const { return Holds(x, z, layer) ? counts_[IndexOf(x, z, layer)] : 0; }

void DetailMap::SetCount(int x, int z, int layer, int count) {
  if (!Holds(x, z, layer)) {
    throw std::out_of_range("no such cell or layer in the detail map");
  }
  if (count < 0) {
    throw std::invalid_argument("a detail count cannot be negative");
  }
  counts_[IndexOf(x, z, layer)] = count;
}

DetailWindow DetailMap::ReadWindow(int x, int z, int width, int length) const {
  DetailWindow window{x, z, std::max(width, 0), std::max(length, 0), layerCount_, {}};
  window.counts.reserve(static_cast<size_t>(window.width) * static_cast<size_t>(window.length) *
                        static_cast<size_t>(layerCount_));
  // This nesting must match the index in DetailWindow::At, because counts are appended without
  // positions.
  for (int layer = 0; layer < layerCount_; ++layer) {
    for (int row = 0; row < window.length; ++row) {
      for (int column = 0; column < window.width; ++column) {
        // Summed wide, so a window near the edge of the int range cannot overflow.
        const long long cellX = static_cast<long long>(x) + column;
        const long long cellZ = static_cast<long long>(z) + row;
        const bool inside = cellX >= 0 && cellX < resolutionX_ && cellZ >= 0 && cellZ < resolutionZ_;
        window.counts.push_back(inside ? counts_[IndexOf(static_cast<int>(cellX), static_cast<int>(cellZ), layer)] : 0);
      }
    }
  }
  return window;
}

}  // namespace engine
