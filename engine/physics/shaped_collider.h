#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A collider whose shape is one value of the world's shape kinds.
template <class Shape>
class ShapedCollider : public Collider {
 protected:
  ShapedCollider() = default;
  ShapedCollider(const ShapedCollider&) = default;

  ColliderShape shape() const override { return shape_; }
  template <class T>
  void Set(T Shape::*member, T value) {
    shape_.*member = std::move(value);
    ShapeChanged();
  }

  Shape shape_;
};

}  // namespace engine
