/*
 * Takes over a baked Detour mesh with its settings and bounds, and frees it through Detour's own
 * function.
 */
#include "engine/nav/nav_mesh_data.h"

#include <DetourNavMesh.h>

namespace engine {

void NavMeshData::DetourDelete::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

NavMeshData::NavMeshData(DetourMesh mesh, const NavMeshBuildSettings& settings, const Bounds& bounds)
    : mesh_(std::move(mesh)), settings_(settings), bounds_(bounds) {}

}  // namespace engine
