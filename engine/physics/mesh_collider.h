#pragma once

#include <memory>

#include "engine/core/component_type.h"
#include "engine/physics/shaped_collider.h"

namespace engine {

// A static triangle surface; without a mesh, or with a broken one, it collides with nothing.
class MeshCollider final : public ShapedCollider<MeshShape> {
  ENGINE_COMPONENT(MeshCollider)

 public:
  MeshCollider() = default;

  const std::shared_ptr<const TriangleMesh>& sharedMesh() const { return shape_.mesh; }
  void SetSharedMesh(std::shared_ptr<const TriangleMesh> mesh) { Set(&MeshShape::mesh, std::move(mesh)); }
};

}  // namespace engine
