#pragma once

#include "engine/fx/renderer.h"

namespace engine {

// Draws a mesh that bends with the bones under its object. Headless it is a renderer like any
// other: enabled, visible to cameras, with its bounds, materials and sorting.
class SkinnedMeshRenderer final : public Renderer {
  ENGINE_COMPONENT(SkinnedMeshRenderer)

 public:
  SkinnedMeshRenderer() = default;
};

}  // namespace engine
