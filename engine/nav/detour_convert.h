#pragma once

#include <DetourNavMeshQuery.h>

#include <cstdint>

#include "engine/math/vector.h"
#include "engine/nav/nav_mesh_area.h"

namespace engine::detail {

// Recast and Detour take points as three floats in our own axes.
inline const float* ToDetour(const Vector3& v) { return &v.x; }
inline Vector3 FromDetour(const float* v) { return {v[0], v[1], v[2]}; }

// Recast's area 0 marks what is not walkable, so an area type is stored one above; the polygon's
// flags hold its area bit, which is what query filters test.
inline unsigned char RecastArea(int area) { return static_cast<unsigned char>(area + 1); }
inline unsigned short AreaFlags(unsigned char recastArea) { return static_cast<unsigned short>(1u << (recastArea - 1)); }

inline dtQueryFilter AreaFilter(std::int32_t areaMask) {
  dtQueryFilter filter;
  filter.setIncludeFlags(static_cast<unsigned short>(static_cast<std::uint32_t>(areaMask) & 0xffffu));
  filter.setExcludeFlags(0);
  return filter;
}

}  // namespace engine::detail
