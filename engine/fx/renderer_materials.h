#pragma once

#include <vector>

#include "engine/fx/material.h"

namespace engine {

// A renderer's material slots. Shared materials are the assets many renderers point at; the
// first request for the renderer's own materials swaps each slot for a private copy named
// "<name> (Instance)", and later requests answer those same copies.
class RendererMaterials {
 public:
  const std::vector<MaterialPtr>& shared() const { return slots_; }
  void SetShared(std::vector<MaterialPtr> materials);

  // The first slot's own copy; none when the renderer has no material.
  MaterialPtr Instance();
  // Makes `material` the first slot's own material as it is, without copying it.
  void SetInstance(MaterialPtr material);
  const std::vector<MaterialPtr>& Instances();

 private:
  std::vector<MaterialPtr> slots_;
  std::vector<bool> instanced_;
};

}  // namespace engine
