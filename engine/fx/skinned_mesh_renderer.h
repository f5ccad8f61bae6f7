#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/fx/mesh.h"
#include "engine/fx/renderer.h"

namespace engine {

// Draws a mesh that bends with the bones under its object. Headless it is a renderer like any
// other: enabled, visible to cameras, with its bounds (its localBounds, since the pose moves the
// mesh), materials and sorting. The mesh and its blend-shape names are shared; each renderer
// keeps its own weight per shape.
class SkinnedMeshRenderer final : public Renderer {
  ENGINE_COMPONENT(SkinnedMeshRenderer)

 public:
  SkinnedMeshRenderer() = default;

  const MeshPtr& sharedMesh() const { return mesh_; }
  // Every blend-shape weight starts at 0 with the new mesh.
  void SetSharedMesh(MeshPtr mesh);

  // Indices are the mesh's (Mesh::GetBlendShapeIndex); one outside its shapes is an error
  // naming the renderer, and reads as 0.
  float GetBlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);

  // The transforms that move the mesh, by the position the mesh's skin refers to them; a slot may
  // be empty. A copy of the object takes the copies of the bones inside it.
  std::vector<Ref<Transform>> bones;
  Ref<Transform> rootBone;

 private:
  bool HasShape(int index, std::string_view operation) const;

  MeshPtr mesh_;
  // Grows as shapes are weighted; a shape past its end weighs 0.
  std::vector<float> weights_;
};

}  // namespace engine
