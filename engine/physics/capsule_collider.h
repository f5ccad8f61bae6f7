#pragma once

#include "engine/core/component_type.h"
#include "engine/physics/shaped_collider.h"

namespace engine {

// `height` includes both caps; `direction` is the local axis it runs along (0 x, 1 y, 2 z).
class CapsuleCollider final : public ShapedCollider<CapsuleShape> {
  ENGINE_COMPONENT(CapsuleCollider)

 public:
  CapsuleCollider() = default;

  Vector3 center() const { return shape_.center; }
  void SetCenter(Vector3 center) { Set(&CapsuleShape::center, center); }
  float radius() const { return shape_.radius; }
  void SetRadius(float radius) { Set(&CapsuleShape::radius, radius); }
  float height() const { return shape_.height; }
  void SetHeight(float height) { Set(&CapsuleShape::height, height); }
  int direction() const { return shape_.direction; }
  void SetDirection(int direction) { Set(&CapsuleShape::direction, direction); }
};

}  // namespace engine
