#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace engine {

// A grid of heights over the x/z plane starting at the local origin; `size` spans the whole grid
// in x and z. Samples are row-major: sample (x, z) is heights[z * samplesX + x].
class HeightField {
 public:
  // Throws std::invalid_argument unless there are at least 2 x 2 samples, matching the given
  // counts, and a positive extent.
  HeightField(int samplesX, int samplesZ, std::vector<float> heights, Vector2 size);

  int samplesX() const { return samplesX_; }
  int samplesZ() const { return samplesZ_; }
  Vector2 size() const { return size_; }
  const std::vector<float>& heights() const { return heights_; }
  float minHeight() const { return minHeight_; }
  float maxHeight() const { return maxHeight_; }

  // The surface height under a local point, on the same triangles the collider uses; points
  // outside the grid read the nearest edge.
  float SampleHeight(float x, float z) const;

 private:
  float At(int x, int z) const { return heights_[static_cast<size_t>(z * samplesX_ + x)]; }

  int samplesX_;
  int samplesZ_;
  std::vector<float> heights_;
  Vector2 size_;
  float minHeight_ = 0.0f;
  float maxHeight_ = 0.0f;
};

}  // namespace engine
