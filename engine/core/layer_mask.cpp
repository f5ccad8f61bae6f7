/*
 * Translates between layer names and numbers through the current World's name table, and builds
 * bit masks from names.
 */
#include "engine/core/layer_mask.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

int LayerMask::NameToLayer(std::string_view name) {
  const auto& names = detail::CurrentWorld().layerNames;
  // Unnamed layers hold an empty string, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<int>(i);
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer > 31) return {};
  return detail::CurrentWorld().layerNames[static_cast<std::size_t>(layer)];
}

std::int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  std::uint32_t mask = 0;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    // Layers 0 and 2 give 1 | 4 = 5. The shift is unsigned so that layer 31 fits; its mask is
    // negative once cast.
    if (layer >= 0) mask |= 1u << static_cast<unsigned>(layer);
  }
  return static_cast<std::int32_t>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer > 31) {
    Log::Error("A layer must be in 0..31, not {}", layer);
    return;
  }
  detail::CurrentWorld().layerNames[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace engine
