#pragma once

#include "engine/math/vector.h"

namespace engine {

// An axis-aligned box by centre and half size. Contains and Intersects include the faces.
struct Bounds {
  Vector3 center{0.0f};
  Vector3 extents{0.0f};

  Bounds() = default;
  Bounds(const Vector3& center_point, const Vector3& size) : center(center_point), extents(size * 0.5f) {}
  static Bounds FromMinMax(const Vector3& min, const Vector3& max) { return Bounds((min + max) * 0.5f, max - min); }

  Vector3 Size() const { return extents * 2.0f; }
  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }

  bool Contains(const Vector3& point) const;
  bool Intersects(const Bounds& other) const;
  Vector3 ClosestPoint(const Vector3& point) const;
  // Grows to hold the point or the other box.
  void Encapsulate(const Vector3& point);
  void Encapsulate(const Bounds& other);
  // Grows the size by `amount` on every axis.
  void Expand(float amount) { extents += Vector3(amount * 0.5f); }
};

}  // namespace engine
