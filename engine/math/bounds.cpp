/*
 * Tests and grows boxes through their corners, which are computed from centre and half size on
 * each call; growing rebuilds the box with FromMinMax.
 */
#include "engine/math/bounds.h"

#include <glm/common.hpp>

namespace engine {

bool Bounds::Contains(const Vector3& point) const {
  const Vector3 min = Min();
  const Vector3 max = Max();
  return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, max));
}

bool Bounds::Intersects(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::greaterThanEqual(Max(), other.Min()));
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const { return glm::clamp(point, Min(), Max()); }

void Bounds::Encapsulate(const Vector3& point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }

// A default box is a point at the origin, so growing one keeps the origin inside.
void Bounds::Encapsulate(const Bounds& other) {
  *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

}  // namespace engine
