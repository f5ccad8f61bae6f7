#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Layer names (0 "Default" and 2 "Ignore Raycast" built in; content names the others) and masks:
// bit n stands for layer n.
struct LayerMask {
  std::int32_t value = 0;

  constexpr operator std::int32_t() const { return value; }

  // -1 for an unknown name.
  static int NameToLayer(std::string_view name);
  // "" for an unnamed layer or one outside 0..31.
  static std::string LayerToName(int layer);
  // Unknown names add nothing.
  static std::int32_t GetMask(std::initializer_list<std::string_view> names);
  // For content: names a layer 0..31 (others are an error logged and ignored).
  static void SetLayerName(int layer, std::string name);
};

}  // namespace engine
