#pragma once

#include <cstdint>

#include "engine/physics/layer_mask.h"

struct LayerExtensions {
  // Bit (layer modulo 32) of the mask; any integer names a layer.
  static constexpr bool IsLayerInMask(std::int32_t mask, int layer) { return engine::IsLayerInMask(layer, mask); }
};
