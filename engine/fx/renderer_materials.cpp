/*
 * Keeps slots_ and instanced_ at equal length, the flag telling whether a slot already holds the
 * renderer's own material. Copies replace the shared pointers in place, so shared() then answers
 * the copies too, until SetShared resets the flags.
 */
#include "engine/fx/renderer_materials.h"

namespace engine {

void RendererMaterials::SetShared(std::vector<MaterialPtr> materials) {
  slots_ = std::move(materials);
  instanced_.assign(slots_.size(), false);
}

MaterialPtr RendererMaterials::Instance() {
  // Every filled slot gets its copy here, not just the first.
  const auto& instances = Instances();
  return instances.empty() ? nullptr : instances.front();
}

void RendererMaterials::SetInstance(MaterialPtr material) {
  if (slots_.empty()) {
    slots_.push_back(nullptr);
    instanced_.push_back(false);
  }
  slots_.front() = std::move(material);
  instanced_.front() = true;
}

const std::vector<MaterialPtr>& RendererMaterials::Instances() {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (instanced_[i] || !slots_[i]) continue;
    auto copy = std::make_shared<Material>(*slots_[i]);
    copy->name += " (Instance)";
    slots_[i] = std::move(copy);
    instanced_[i] = true;
  }
  return slots_;
}

}  // namespace engine
