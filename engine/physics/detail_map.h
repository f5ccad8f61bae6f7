#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// The counts of one window of a detail map's cells, for every layer at once. Columns run along
// x and rows along z, from the window's origin cell.
struct DetailWindow {
  int originX = 0;
  int originZ = 0;
  int width = 0;
  int length = 0;
  int layerCount = 0;
  std::vector<int> counts;  // [layer][row][column]

  int At(int layer, int column, int row) const {
    return counts[static_cast<std::size_t>((layer * length + row) * width + column)];
  }
  // The count of a cell over all layers.
  int Total(int column, int row) const;
};

// How many detail objects (plants) of each layer stand in each cell of a grid of its own
// resolution, laid over the whole of the terrain's size: cell (x, z) covers x / resolutionX to
// (x + 1) / resolutionX of its width, and likewise along z.
class DetailMap {
 public:
  // Throws std::invalid_argument unless both resolutions are positive and the layer count is
  // not negative. Every count starts at 0.
  DetailMap(int resolutionX, int resolutionZ, int layerCount);

  int resolutionX() const { return resolutionX_; }
  int resolutionZ() const { return resolutionZ_; }
  int layerCount() const { return layerCount_; }

  // Cells and layers outside the map hold nothing.
  int Count(int x, int z, int layer) const;
  // Throws std::out_of_range for a cell or layer outside the map, std::invalid_argument for a
  // negative count.
  void SetCount(int x, int z, int layer, int count);
  // A window of `width` x `length` cells from cell (x, z); the parts outside the map read 0, and
  // a size below 0 reads as 0.
  DetailWindow ReadWindow(int x, int z, int width, int length) const;

 private:
  bool Holds(int x, int z, int layer) const {
    return x >= 0 && x < resolutionX_ && z >= 0 && z < resolutionZ_ && layer >= 0 && layer < layerCount_;
  }
  std::size_t IndexOf(int x, int z, int layer) const {
    return static_cast<std::size_t>((layer * resolutionZ_ + z) * resolutionX_ + x);
  }

  int resolutionX_;
  int resolutionZ_;
  int layerCount_;
  std::vector<int> counts_;
};

}  // namespace engine
