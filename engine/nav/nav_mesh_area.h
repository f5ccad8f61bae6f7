#pragma once

#include <cstdint>

namespace engine {

// Area types are 0 to 15; an area mask holds bit `1 << area` for each area it takes in.
inline constexpr int kWalkableArea = 0;
// Input marked with it blocks the way and is never walked on.
inline constexpr int kNotWalkableArea = 1;
inline constexpr int kNavMeshAreaCount = 16;
inline constexpr std::int32_t kAllAreas = -1;

inline constexpr bool IsNavMeshArea(int area) { return area >= 0 && area < kNavMeshAreaCount; }

}  // namespace engine
