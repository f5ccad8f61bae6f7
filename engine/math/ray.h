#pragma once

#include "engine/math/vector_math.h"

namespace engine {

// A half line; the direction is kept normalised (zero stays zero).
class Ray {
 public:
  Ray() = default;
  Ray(const Vector3& origin, const Vector3& direction) : origin_(origin), direction_(Normalized(direction)) {}

  const Vector3& Origin() const { return origin_; }
  const Vector3& Direction() const { return direction_; }
  Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

 private:
  Vector3 origin_{0.0f};
  Vector3 direction_{0.0f, 0.0f, 1.0f};
};

}  // namespace engine
