/*
 * Exposes the center and size of a box shape as a component; reads come straight from the shape,
 * while changes go through the base's Set.
 */
#pragma once

#include "engine/core/component_type.h"
#include "engine/physics/shaped_collider.h"

namespace engine {

class BoxCollider final : public ShapedCollider<BoxShape> {
  ENGINE_COMPONENT(BoxCollider)

 public:
  BoxCollider() = default;

  Vector3 center() const { return shape_.center; }
  void SetCenter(Vector3 center) { Set(&BoxShape::center, center); }
  Vector3 size() const { return shape_.size; }
  void SetSize(Vector3 size) { Set(&BoxShape::size, size); }
};

}  // namespace engine
