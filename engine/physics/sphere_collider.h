#pragma once

#include "engine/core/component_type.h"
#include "engine/physics/shaped_collider.h"

namespace engine {

// The radius grows with the largest axis of the object's scale.
class SphereCollider final : public ShapedCollider<SphereShape> {
  ENGINE_COMPONENT(SphereCollider)

 public:
  SphereCollider() = default;

  Vector3 center() const { return shape_.center; }
  void SetCenter(Vector3 center) { Set(&SphereShape::center, center); }
  float radius() const { return shape_.radius; }
  void SetRadius(float radius) { Set(&SphereShape::radius, radius); }
};

}  // namespace engine
