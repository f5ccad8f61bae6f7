#pragma once

#include <memory>

#include "engine/core/component_type.h"
#include "engine/physics/height_field.h"
#include "engine/physics/shaped_collider.h"

namespace engine {

// The surface of a height field, its grid starting at the object's origin.
class TerrainCollider final : public ShapedCollider<HeightFieldShape> {
  ENGINE_COMPONENT(TerrainCollider)

 public:
  TerrainCollider() = default;

  const std::shared_ptr<const HeightField>& terrainData() const { return shape_.field; }
  void SetTerrainData(std::shared_ptr<const HeightField> field) { Set(&HeightFieldShape::field, std::move(field)); }
};

}  // namespace engine
