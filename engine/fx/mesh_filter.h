#pragma once

#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/fx/mesh.h"

namespace engine {

// Holds the mesh that the MeshRenderer of its object draws. A copy of the object shares it.
class MeshFilter final : public Component {
  ENGINE_COMPONENT(MeshFilter)

 public:
  MeshFilter() = default;

  MeshPtr sharedMesh;
};

}  // namespace engine
