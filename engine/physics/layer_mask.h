#pragma once

#include <array>
#include <cstdint>

namespace engine {

inline constexpr int kLayerCount = 32;
inline constexpr int kDefaultLayer = 0;
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr std::int32_t kAllLayers = -1;
// Queries that are given no mask see every layer but "Ignore Raycast".
inline constexpr std::int32_t kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

// Layers outside 0..31 wrap, so any integer names a bit.
constexpr std::uint32_t LayerBit(int layer) { return 1u << (static_cast<unsigned>(layer) % 32u); }
constexpr bool IsLayerInMask(int layer, std::int32_t mask) {
  return (static_cast<std::uint32_t>(mask) & LayerBit(layer)) != 0;
}

// Which layer pairs may touch; symmetric, and every pair collides until told otherwise.
class CollisionMatrix {
 public:
  CollisionMatrix() { rows_.fill(~0u); }

  void SetIgnored(int a, int b, bool ignore) {
    Set(a, b, ignore);
    Set(b, a, ignore);
  }
  bool Collides(int a, int b) const { return (rows_[Row(a)] & LayerBit(b)) != 0; }

 private:
  static unsigned Row(int layer) { return static_cast<unsigned>(layer) % 32u; }
  void Set(int a, int b, bool ignore) {
    if (ignore) {
      rows_[Row(a)] &= ~LayerBit(b);
    } else {
      rows_[Row(a)] |= LayerBit(b);
    }
  }

  std::array<std::uint32_t, kLayerCount> rows_{};
};

}  // namespace engine
