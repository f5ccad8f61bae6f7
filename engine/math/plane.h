#pragma once

#include <optional>

#include "engine/math/ray.h"

namespace engine {

// The points p with dot(normal, p) + distance == 0; the normal is kept normalised.
struct Plane {
  Vector3 normal{0.0f, 1.0f, 0.0f};
  float distance = 0;

  Plane() = default;
  Plane(const Vector3& in_normal, const Vector3& point)
      : normal(Normalized(in_normal)), distance(-glm::dot(normal, point)) {}
  Plane(const Vector3& a, const Vector3& b, const Vector3& c) : Plane(glm::cross(b - a, c - a), a) {}

  float GetDistanceToPoint(const Vector3& point) const { return glm::dot(normal, point) + distance; }
  bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
  Vector3 ClosestPointOnPlane(const Vector3& point) const { return point - normal * GetDistanceToPoint(point); }
  Plane Flipped() const {
    Plane flipped;
    flipped.normal = -normal;
    flipped.distance = -distance;
    return flipped;
  }

  // Distance along the ray to the plane; none when the ray is parallel or points away.
  std::optional<float> Raycast(const Ray& ray) const {
    const float facing = glm::dot(ray.Direction(), normal);
    if (std::fabs(facing) < 1e-6f) return std::nullopt;
    const float enter = -GetDistanceToPoint(ray.Origin()) / facing;
    if (enter < 0.0f) return std::nullopt;
    return enter;
  }
};

}  // namespace engine
