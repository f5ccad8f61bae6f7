/*
 * Answers questions about layers by walking the whole number range and asking the engine's table
 * for names, with nothing cached, so each call sees the table as it is then.
 */
#include "action/layer_extensions.h"

#include "engine/core/layer_mask.h"

bool LayerExtensions::DoesLayerExist(int layer) { return !engine::LayerMask::LayerToName(layer).empty(); }

// Unnamed layers are skipped, so a position here is not a layer number; it matches the same
// position in GetAllAvailableLayers.
std::vector<std::string> LayerExtensions::GetAllAvailableLayerNames() {
  std::vector<std::string> names;
  for (int layer = GetMinLayerNumber(); layer <= GetMaxLayerNumber(); ++layer) {
    std::string name = engine::LayerMask::LayerToName(layer);
    if (!name.empty()) names.push_back(std::move(name));
  }
  return names;
}

std::vector<int> LayerExtensions::GetAllAvailableLayers() {
  std::vector<int> layers;
  for (int layer = GetMinLayerNumber(); layer <= GetMaxLayerNumber(); ++layer) {
    if (DoesLayerExist(layer)) layers.push_back(layer);
  }
  return layers;
}

std::int32_t LayerExtensions::ClearMaskOfInvalidLayers(std::int32_t mask) {
  // Unsigned, so that bit 31 is handled like the others.
  auto bits = static_cast<std::uint32_t>(mask);
  for (int layer = GetMinLayerNumber(); layer <= GetMaxLayerNumber(); ++layer) {
    // With layer 1 unnamed, a mask of binary 1011 becomes 1001.
    if (!DoesLayerExist(layer)) bits &= ~engine::LayerBit(layer);
  }
  return static_cast<std::int32_t>(bits);
}
