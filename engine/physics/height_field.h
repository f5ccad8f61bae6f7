#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace engine {

// A grid of heights over the x/z plane starting at the local origin; `size` spans the whole grid
// in x and z. Samples are row-major: sample (x, z) is heights[z * samplesX + x]. Heights and
// normals between samples are blended on the collider's triangles, so what a ray meets and what
// sampling reads agree; points outside the grid read its nearest edge.
class HeightField {
 public:
  // Throws std::invalid_argument unless there are at least 2 x 2 samples, matching the given
  // counts, and a positive extent.
  HeightField(int samplesX, int samplesZ, std::vector<float> heights, Vector2 size);

  int samplesX() const { return samplesX_; }
  int samplesZ() const { return samplesZ_; }
  // The samples along x; a square grid has as many along z.
  int heightmapResolution() const { return samplesX_; }
  Vector2 size() const { return size_; }
  const std::vector<float>& heights() const { return heights_; }
  float minHeight() const { return minHeight_; }
  float maxHeight() const { return maxHeight_; }

  // The surface under a local point: its height, and its upward unit normal, blended from the
  // slopes at the triangle's corners so it turns smoothly from one triangle to the next.
  float SampleHeight(float x, float z) const;
  Vector3 SampleNormal(float x, float z) const;
  // The same at normalized coordinates: 0 to 1 over the size.
  float GetInterpolatedHeight(float normalizedX, float normalizedZ) const;
  Vector3 GetInterpolatedNormal(float normalizedX, float normalizedZ) const;

 private:
  // The collider's triangle under a point: its corners and their blend weights.
  struct Spot {
    int x[3];
    int z[3];
    float weight[3];
  };
  Spot Locate(float x, float z) const;
  float At(int x, int z) const { return heights_[static_cast<size_t>(z * samplesX_ + x)]; }
  // The height's rise per unit along x and z at a sample.
  Vector2 SlopeAt(int x, int z) const;

  int samplesX_;
  int samplesZ_;
  std::vector<float> heights_;
  Vector2 size_;
  float minHeight_ = 0.0f;
  float maxHeight_ = 0.0f;
};

}  // namespace engine
