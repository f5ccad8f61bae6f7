#include "engine/physics/height_field.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

HeightField::HeightField(int samplesX, int samplesZ, std::vector<float> heights, Vector2 size)
    : samplesX_(samplesX), samplesZ_(samplesZ), heights_(std::move(heights)), size_(size) {
  if (samplesX_ < 2 || samplesZ_ < 2) {
    throw std::invalid_argument("a height field needs at least 2 x 2 samples");
  }
  if (heights_.size() != static_cast<size_t>(samplesX_) * static_cast<size_t>(samplesZ_)) {
    throw std::invalid_argument("a height field needs one height per sample");
  }
  if (!(size_.x > 0.0f) || !(size_.y > 0.0f)) {
    throw std::invalid_argument("a height field needs a positive size");
  }
  if (std::any_of(heights_.begin(), heights_.end(), [](float h) { return !std::isfinite(h); })) {
    throw std::invalid_argument("a height field needs finite heights");
  }
  const auto [low, high] = std::minmax_element(heights_.begin(), heights_.end());
  minHeight_ = *low;
  maxHeight_ = *high;
}

float HeightField::SampleHeight(float x, float z) const {
  const float cellX = size_.x / static_cast<float>(samplesX_ - 1);
  const float cellZ = size_.y / static_cast<float>(samplesZ_ - 1);
  const float gx = std::clamp(x / cellX, 0.0f, static_cast<float>(samplesX_ - 1));
  const float gz = std::clamp(z / cellZ, 0.0f, static_cast<float>(samplesZ_ - 1));
  const int ix = std::min(static_cast<int>(gx), samplesX_ - 2);
  const int iz = std::min(static_cast<int>(gz), samplesZ_ - 2);
  const float u = gx - static_cast<float>(ix);
  const float v = gz - static_cast<float>(iz);
  // Each cell is split along its (x+1, z)-(x, z+1) diagonal, as the collider's triangles are.
  const float h00 = At(ix, iz);
  const float h10 = At(ix + 1, iz);
  const float h01 = At(ix, iz + 1);
  const float h11 = At(ix + 1, iz + 1);
  if (u + v <= 1.0f) {
    return h00 + u * (h10 - h00) + v * (h01 - h00);
  }
  return h11 + (1.0f - u) * (h01 - h11) + (1.0f - v) * (h10 - h11);
}

}  // namespace engine
