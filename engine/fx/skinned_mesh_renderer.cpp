/*
 * Keeps blend-shape weights in a list that may be shorter than the mesh's shape count. Both
 * accessors pass HasShape first, which logs a bad index; without a mesh every index is bad.
 */
#include "engine/fx/skinned_mesh_renderer.h"

#include "engine/core/log.h"

namespace engine {

void SkinnedMeshRenderer::SetSharedMesh(MeshPtr mesh) {
  mesh_ = std::move(mesh);
  weights_.clear();
}

bool SkinnedMeshRenderer::HasShape(int index, std::string_view operation) const {
  const int count = mesh_ ? mesh_->blendShapeCount() : 0;
  if (index >= 0 && index < count) return true;
  Log::Error("{}: {} of blend shape {} of {}", *this, operation, index, count);
  return false;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  if (!HasShape(index, "GetBlendShapeWeight")) return 0.0f;
  const auto slot = static_cast<std::size_t>(index);
  return slot < weights_.size() ? weights_[slot] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (!HasShape(index, "SetBlendShapeWeight")) return;
  const auto slot = static_cast<std::size_t>(index);
  // Setting shape 3 on an empty list makes four entries, with 0 to 2 weighing 0.
  if (slot >= weights_.size()) weights_.resize(slot + 1, 0.0f);
  weights_[slot] = weight;
}

}  // namespace engine
