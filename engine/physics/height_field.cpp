/*
 * Answers height and normal queries on a regular grid of samples. The constructor validates the
 * grid, which the sampling code then relies on without further checks. Both samplers go through
 * Locate, which turns a local point into three corner samples and their weights; heights are
 * blended directly, normals from the slopes at those corners. The normalized variants scale their
 * input by the size and forward.
 */
#include "engine/physics/height_field.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

// The rise per unit at sample `i` of a line of `count` samples `spacing` apart, second-order
// accurate everywhere (one-sided at the ends) once there are three samples, so slopes of
// quadratic ground come out exact.
template <class HeightOf>
float Derivative(HeightOf height, int i, int count, float spacing) {
  // Two samples give a single difference, used at both ends; the formulas below would read a third
  // sample.
  if (count == 2) {
    return (height(1) - height(0)) / spacing;
  }
  // For heights 0, 1, 4 at spacing 1 (x squared), this gives (0 + 4 - 4) / 2 = 0, and the far end
  // gives (12 - 4 + 0) / 2 = 4, both exact.
  if (i == 0) {
    return (-3.0f * height(0) + 4.0f * height(1) - height(2)) / (2.0f * spacing);
  }
  if (i == count - 1) {
    return (3.0f * height(i) - 4.0f * height(i - 1) + height(i - 2)) / (2.0f * spacing);
  }
  return (height(i + 1) - height(i - 1)) / (2.0f * spacing);
}

}  // namespace

HeightField::HeightField(int samplesX, int samplesZ, std::vector<float> heights, Vector2 size)
    : samplesX_(samplesX), samplesZ_(samplesZ), heights_(std::move(heights)), size_(size) {
  if (samplesX_ < 2 || samplesZ_ < 2) {
    throw std::invalid_argument("a height field needs at least 2 x 2 samples");
  }
  if (heights_.size() != static_cast<size_t>(samplesX_) * static_cast<size_t>(samplesZ_)) {
    throw std::invalid_argument("a height field needs one height per sample");
  }
  // Written as negated comparisons so that a NaN size is turned down too.
  if (!(size_.x > 0.0f) || !(size_.y > 0.0f)) {
    throw std::invalid_argument("a height field needs a positive size");
  }
  if (std::any_of(heights_.begin(), heights_.end(), [](float h) { return !std::isfinite(h); })) {
    throw std::invalid_argument("a height field needs finite heights");
  }
  // The size checks above guarantee at least four heights, so both iterators can be dereferenced.
  const auto [low, high] = std::minmax_element(heights_.begin(), heights_.end());
  minHeight_ = *low;
  maxHeight_ = *high;
}

HeightField::Spot HeightField::Locate(float x, float z) const {
  const float cellX = size_.x / static_cast<float>(samplesX_ - 1);
  const float cellZ = size_.y / static_cast<float>(samplesZ_ - 1);
  // NaN reads as the grid's origin rather than poisoning the cell index.
  const float gx = std::isnan(x) ? 0.0f : std::clamp(x / cellX, 0.0f, static_cast<float>(samplesX_ - 1));
  const float gz = std::isnan(z) ? 0.0f : std::clamp(z / cellZ, 0.0f, static_cast<float>(samplesZ_ - 1));
  // The far edge belongs to the last cell with a fraction of 1, so ix + 1 stays a valid sample.
  const int ix = std::min(static_cast<int>(gx), samplesX_ - 2);
  const int iz = std::min(static_cast<int>(gz), samplesZ_ - 2);
  const float u = gx - static_cast<float>(ix);
  const float v = gz - static_cast<float>(iz);
  // Each cell is split along its (x+1, z)-(x, z+1) diagonal, as the collider's triangles are.
  if (u + v <= 1.0f) {
    return {{ix, ix + 1, ix}, {iz, iz, iz + 1}, {1.0f - u - v, u, v}};
  }
  // The weights add up to 1. For u = 0.75 and v = 0.5 they are 0.25, 0.25 and 0.5, for the corners
  // (x+1, z+1), (x, z+1) and (x+1, z).
  return {{ix + 1, ix, ix + 1}, {iz + 1, iz + 1, iz}, {u + v - 1.0f, 1.0f - u, 1.0f - v}};
}

Vector2 HeightField::SlopeAt(int x, int z) const {
  const float cellX = size_.x / static_cast<float>(samplesX_ - 1);
  const float cellZ = size_.y / static_cast<float>(samplesZ_ - 1);
  return {Derivative([&](int i) { return At(i, z); }, x, samplesX_, cellX),
          Derivative([&](int i) { return At(x, i); }, z, samplesZ_, cellZ)};
}

float HeightField::SampleHeight(float x, float z) const {
  const Spot spot = Locate(x, z);
  float height = 0.0f;
  for (int i = 0; i < 3; ++i) {
    height += spot.weight[i] * At(spot.x[i], spot.z[i]);
  }
  return height;
}

Vector3 HeightField::SampleNormal(float x, float z) const {
  const Spot spot = Locate(x, z);
  Vector2 slope(0.0f);
  for (int i = 0; i < 3; ++i) {
    slope += spot.weight[i] * SlopeAt(spot.x[i], spot.z[i]);
  }
  // The fixed y of 1 keeps the vector from having zero length, even on flat ground, and makes it
  // point upward.
  return glm::normalize(Vector3(-slope.x, 1.0f, -slope.y));
}

float HeightField::GetInterpolatedHeight(float normalizedX, float normalizedZ) const {
  return SampleHeight(normalizedX * size_.x, normalizedZ * size_.y);
}

Vector3 HeightField::GetInterpolatedNormal(float normalizedX, float normalizedZ) const {
  return SampleNormal(normalizedX * size_.x, normalizedZ * size_.y);
}

}  // namespace engine
