/*
 * Turns triangles into a Detour mesh of one tile. Settings are checked first, then the sources,
 * whose triangles are sampled into one shared height field; that becomes a compact field, regions,
 * outlines, polygons and at last Detour's packed tile. Each stage reads what an earlier one made,
 * so their order is fixed. Null stands for a logged failure, while input that leaves no polygons
 * gives a valid object without a Detour mesh.
 */
#include "engine/nav/nav_mesh_builder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/nav/detour_convert.h"

namespace engine {
namespace {

// Recast's usual choices, in world units where they depend on the scene's scale.
constexpr float kMinRegionArea = 2.0f;    // square metres; smaller islands are dropped
constexpr float kMergeRegionArea = 10.0f;  // square metres; smaller regions join a neighbour
constexpr float kMaxEdgeLength = 12.0f;
constexpr float kMaxSimplificationError = 1.3f;  // cells
constexpr long long kMaxCells = 4096LL * 4096LL;

template <class T, void (*Free)(T*)>
struct RecastFree {
  void operator()(T* p) const { Free(p); }
};
template <class T, void (*Free)(T*)>
using RecastOwned = std::unique_ptr<T, RecastFree<T, Free>>;

// The finite test comes first since NaN would slip through the range comparisons. A cell size of 0
// passes, as BuildNavMesh then derives one from the radius.
std::optional<std::string_view> SettingsProblem(const NavMeshBuildSettings& s) {
  const auto finite = [](float v) { return std::isfinite(v); };
  if (!finite(s.agentRadius) || s.agentRadius < 0.0f) return "the agent radius must be 0 or more";
  if (!finite(s.agentHeight) || s.agentHeight <= 0.0f) return "the agent height must be above 0";
  if (!finite(s.stepHeight) || s.stepHeight < 0.0f) return "the step height must be 0 or more";
  if (!finite(s.maxSlope) || s.maxSlope < 0.0f || s.maxSlope >= 90.0f) return "the maximum slope must be 0 to 90 degrees";
  if (!finite(s.cellSize) || s.cellSize < 0.0f) return "the cell size must be 0 or more";
  return std::nullopt;
}

// A source that passes and has indices also has vertices: with none, count is 0 and even index 0
// fails. BuildNavMesh relies on that when it takes the first vertex.
std::optional<std::string_view> SourceProblem(const NavMeshBuildSource& source) {
  if (!IsNavMeshArea(source.area)) return "its area type is not 0 to 15";
  if (source.indices.size() % 3 != 0) return "its index count is not a multiple of 3";
  const auto count = static_cast<int>(source.vertices.size());
  if (std::ranges::any_of(source.indices, [count](int i) { return i < 0 || i >= count; })) {
    return "an index is outside its vertices";
  }
  for (const Vector3& v : source.vertices) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return "a vertex is not finite";
  }
  return std::nullopt;
}

std::shared_ptr<const NavMeshData> Empty(const NavMeshBuildSettings& settings, const Bounds& bounds) {
  return std::make_shared<const NavMeshData>(nullptr, settings, bounds);
}

std::shared_ptr<const NavMeshData> Failed(std::string_view step) {
  Log::Error("Navigation mesh bake failed while {}", step);
  return nullptr;
}

}  // namespace

std::shared_ptr<const NavMeshData> BuildNavMesh(const NavMeshBuildSettings& settings,
                                                std::span<const NavMeshBuildSource> sources) {
  if (const auto problem = SettingsProblem(settings)) {
    Log::Error("Navigation mesh bake refused: {}", *problem);
    return nullptr;
  }
  std::vector<const NavMeshBuildSource*> used;
  Bounds bounds;
  bool anyVertex = false;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    const NavMeshBuildSource& source = sources[i];
    if (const auto problem = SourceProblem(source)) {
      Log::Error("Navigation mesh bake left out source {}: {}", i, *problem);
      continue;
    }
    if (source.indices.empty()) continue;
    used.push_back(&source);
    // Only vertices that a triangle uses count, so a stray one can't stretch the grid. The first
    // one starts the box, so the default Bounds adds nothing to it.
    for (const int index : source.indices) {
      const Vector3& v = source.vertices[static_cast<std::size_t>(index)];
      if (anyVertex) {
        bounds.Encapsulate(v);
      } else {
        bounds = Bounds(v, Vector3(0.0f));
        anyVertex = true;
      }
    }
  }
  if (used.empty()) return Empty(settings, bounds);

  rcConfig config{};
  // A radius of 0.6 gives cells of 0.2; one of 0.12 would give 0.04 and is held at 0.05, which
  // also keeps radius 0 from making cells of no size.
  config.cs = settings.cellSize > 0.0f ? settings.cellSize : std::max(settings.agentRadius / 3.0f, 0.05f);
  config.ch = config.cs * 0.5f;
  config.walkableSlopeAngle = settings.maxSlope;
  // Lengths become whole cells, rounded to the cautious side: height and radius up, climb down.
  // With cs 0.25 and ch 0.125, a height of 1.8 is 14.4 and becomes 15, a step of 0.4 is 3.2 and
  // becomes 3, a radius of 0.3 is 1.2 and becomes 2.
  config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
  config.walkableClimb = static_cast<int>(std::floor(settings.stepHeight / config.ch));
  config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
  config.maxEdgeLen = static_cast<int>(kMaxEdgeLength / config.cs);
  config.maxSimplificationError = kMaxSimplificationError;
  // Region areas count cells: with cs 0.25 a cell covers 0.0625, so 2 becomes 32 cells and 10
  // becomes 160.
  config.minRegionArea = static_cast<int>(kMinRegionArea / (config.cs * config.cs));
  config.mergeRegionArea = static_cast<int>(kMergeRegionArea / (config.cs * config.cs));
  config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  config.detailSampleDist = config.cs * 6.0f;
  config.detailSampleMaxError = config.ch;
  // A cell of room around the input and head room above it, so that flat or upright input still
  // spans whole cells.
  const Vector3 low = bounds.Min() - Vector3(config.cs, config.ch, config.cs);
  const Vector3 high = bounds.Max() + Vector3(config.cs, settings.agentHeight, config.cs);
  rcVcopy(config.bmin, detail::ToDetour(low));
  rcVcopy(config.bmax, detail::ToDetour(high));
  rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
  // Widened before multiplying, as width times height can overflow int. At cs 0.25 the limit is a
  // square 1024 units wide.
  if (static_cast<long long>(config.width) * config.height > kMaxCells) {
    Log::Error("Navigation mesh bake refused: {} x {} cells are too many; use a larger cell size", config.width,
               config.height);
    return nullptr;
  }

  rcContext context(false);
  RecastOwned<rcHeightfield, rcFreeHeightField> field(rcAllocHeightfield());
  if (!field || !rcCreateHeightfield(&context, *field, config.width, config.height, config.bmin, config.bmax, config.cs,
                                     config.ch)) {
    return Failed("making the height field");
  }
  std::vector<unsigned char> areas;
  for (const NavMeshBuildSource* source : used) {
    const int triangles = static_cast<int>(source->indices.size() / 3);
    const int vertices = static_cast<int>(source->vertices.size());
    const float* points = detail::ToDetour(source->vertices.front());
    // Reset for each source, because marking writes only the triangles gentle enough to walk on
    // and leaves the rest as they are.
    areas.assign(static_cast<std::size_t>(triangles), RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, points, vertices, source->indices.data(), triangles,
                            areas.data());
    // A not-walkable source is still sampled below, with the null area: it takes up room in the
    // field without becoming ground.
    const unsigned char area = source->area == kNotWalkableArea ? RC_NULL_AREA : detail::RecastArea(source->area);
    std::ranges::replace(areas, static_cast<unsigned char>(RC_WALKABLE_AREA), area);
    if (!rcRasterizeTriangles(&context, points, vertices, source->indices.data(), areas.data(), triangles, *field,
                              config.walkableClimb)) {
      return Failed("sampling the triangles");
    }
  }
  // This pass makes low obstacles walkable again when ground lies within a climb below them, so it
  // has to precede the ledge pass, whose removals it could otherwise undo.
  rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *field);
  rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *field);
  rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *field);

  RecastOwned<rcCompactHeightfield, rcFreeCompactHeightfield> compact(rcAllocCompactHeightfield());
  // The tests short-circuit, so a step runs only if those before it succeeded. Erosion narrows the
  // ground by the radius, so that an agent's centre keeps that far from walls, and it must come
  // before the distance field from which the regions grow.
  if (!compact ||
      !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *field, *compact) ||
      !rcErodeWalkableArea(&context, config.walkableRadius, *compact) || !rcBuildDistanceField(&context, *compact) ||
      !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) {
    return Failed("finding the walkable regions");
  }
  field.reset();
  RecastOwned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
  if (!contours ||
      !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours)) {
    return Failed("tracing the region outlines");
  }
  if (contours->nconts == 0) return Empty(settings, bounds);
  RecastOwned<rcPolyMesh, rcFreePolyMesh> polygons(rcAllocPolyMesh());
  RecastOwned<rcPolyMeshDetail, rcFreePolyMeshDetail> heights(rcAllocPolyMeshDetail());
  if (!polygons || !heights || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) ||
      !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist, config.detailSampleMaxError,
                             *heights)) {
    return Failed("making the polygons");
  }
  // Detour refuses to pack a mesh without polygons, so this case is answered before it could look
  // like a failure.
  if (polygons->npolys == 0) return Empty(settings, bounds);
  // Recast leaves the flags 0, and Detour's filter passes a polygon only if the two share a flag,
  // so without this no query would find ground.
  for (int i = 0; i < polygons->npolys; ++i) polygons->flags[i] = detail::AreaFlags(polygons->areas[i]);

  dtNavMeshCreateParams params{};
  params.verts = polygons->verts;
  params.vertCount = polygons->nverts;
  params.polys = polygons->polys;
  params.polyAreas = polygons->areas;
  params.polyFlags = polygons->flags;
  params.polyCount = polygons->npolys;
  params.nvp = polygons->nvp;
  params.detailMeshes = heights->meshes;
  params.detailVerts = heights->verts;
  params.detailVertsCount = heights->nverts;
  params.detailTris = heights->tris;
  params.detailTriCount = heights->ntris;
  // These three are world units again, not the cell counts given to Recast. The vertices stay in
  // cells, which is why bmin, cs and ch go along.
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.stepHeight;
  rcVcopy(params.bmin, polygons->bmin);
  rcVcopy(params.bmax, polygons->bmax);
  params.cs = config.cs;
  params.ch = config.ch;
  params.buildBvTree = true;
  unsigned char* tile = nullptr;
  int tileSize = 0;
  if (!dtCreateNavMeshData(&params, &tile, &tileSize)) return Failed("packing the polygons for Detour");
  NavMeshData::DetourMesh mesh(dtAllocNavMesh());
  if (!mesh) {
    dtFree(tile);
    return Failed("making the Detour mesh");
  }
  // With DT_TILE_FREE_DATA the mesh owns the tile once init succeeds; after a failure it is still
  // ours to free.
  if (dtStatusFailed(mesh->init(tile, tileSize, DT_TILE_FREE_DATA))) {
    dtFree(tile);
    return Failed("making the Detour mesh");
  }
  return std::make_shared<const NavMeshData>(std::move(mesh), settings, Bounds::FromMinMax(low, high));
}

}  // namespace engine
