#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/physics/layer_mask.h"

// Layer numbers and masks of the action mode. Layers are numbered 0 to 31; one is available when
// the engine's layer table gives it a non-empty name.
struct LayerExtensions {
  static constexpr int GetDefaultLayer() { return engine::kDefaultLayer; }
  static constexpr int GetMinLayerNumber() { return 0; }
  static constexpr int GetMaxLayerNumber() { return engine::kLayerCount - 1; }
  static constexpr bool IsLayerNumberValid(int layer) {
    return layer >= GetMinLayerNumber() && layer <= GetMaxLayerNumber();
  }
  static bool DoesLayerExist(int layer);
  // New lists, in layer order.
  static std::vector<std::string> GetAllAvailableLayerNames();
  static std::vector<int> GetAllAvailableLayers();
  static std::int32_t ClearMaskOfInvalidLayers(std::int32_t mask);
  // Bit (layer modulo 32) of the mask; any integer names a layer.
  static constexpr bool IsLayerInMask(std::int32_t mask, int layer) { return engine::IsLayerInMask(layer, mask); }
};
