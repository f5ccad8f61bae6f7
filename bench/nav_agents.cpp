// Navigation agents stepped by our runtime against the same crowd stepped by bare Detour calls,
// and path queries through our interface against the same Detour queries, on one baked mesh.
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "bench/per_item.h"
#include "engine/core/core.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_builder.h"

namespace {

using bench::PerItem;
using engine::Vector3;

constexpr float kSide = 100.0f;
constexpr float kFrame = 1.0f / 60.0f;

// Recast's triangles of a box: eight corners, two triangles per face.
engine::NavMeshBuildSource Pillar(Vector3 center, Vector3 half) {
  engine::NavMeshBuildSource box;
  // Marks the whole box as not walkable, so the pillar tops don't become islands of mesh that an
  // agent or a query could be placed on.
  box.area = engine::kNotWalkableArea;
  for (int i = 0; i < 8; ++i) {
    // The bits of i choose the corner: bit 0 the side on x, bit 1 on y, bit 2 on z. Corner 5
    // (binary 101) is high x, low y, high z. The index list below depends on this numbering.
    box.vertices.push_back(center + half * Vector3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1));
  }
  // Two triangles a face, in the order low z, high z, low y, high y, low x, high x: 36 indices in
  // all.
  box.indices = {0, 1, 3, 0, 3, 2, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4, 2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 3, 7, 1, 7, 5};
  return box;
}

// A 100 m square floor with a pillar every 10 m, baked once for every case.
const std::shared_ptr<const engine::NavMeshData>& Mesh() {
  // The lambda runs on the first call only; later calls return the same mesh. Both sides of each
  // comparison therefore work on identical polygons, and the bake stays out of their timed loops.
  static const std::shared_ptr<const engine::NavMeshData> mesh = [] {
    engine::LogCapture quiet;
    std::vector<engine::NavMeshBuildSource> sources;
    const float h = kSide * 0.5f;
    // Two triangles that share the edge between corners 1 and 2. Both are wound so that their
    // normals point up, which Recast needs to count a surface as walkable.
    sources.push_back({{{-h, 0, -h}, {-h, 0, h}, {h, 0, -h}, {h, 0, h}}, {0, 1, 2, 2, 1, 3}});
    // Nine steps on each axis give 81 pillars, with centres from -35 to 45. Each is 2 m wide and
    // stands on the floor, from y = 0 to 2.
    for (float x = -40.0f; x <= 40.0f; x += 10.0f) {
      for (float z = -40.0f; z <= 40.0f; z += 10.0f) sources.push_back(Pillar({x + 5, 1, z + 5}, {1, 1, 1}));
    }
    engine::NavMeshBuildSettings settings;
    settings.cellSize = 0.25f;
    return engine::BuildNavMesh(settings, sources);
  }();
  return mesh;
}

// Each agent walks between its start and the point mirrored through the centre.
struct Walk {
  Vector3 from;
  Vector3 to;
};

// The fixed seed gives the engine and the bare Detour cases the same walks for the same count. The
// mirrored point is drawn in to 0.8 of the distance: a start at (10, -20) gets the target (-8,
// 16), so targets stay within 36 m of the centre on each axis.
std::vector<Walk> Walks(int count) {
  std::mt19937 random(5);
  std::uniform_real_distribution<float> coordinate(-45.0f, 45.0f);
  std::vector<Walk> walks;
  while (static_cast<int>(walks.size()) < count) {
    const Vector3 from(coordinate(random), 0.0f, coordinate(random));
    walks.push_back({from, Vector3(-from.x * 0.8f, 0.0f, -from.z * 0.8f)});
  }
  return walks;
}

// The crowd size our module grows to for `agents`.
int Capacity(int agents) {
  // Doubles from 64 until the agents fit: 100 agents give 128, 1,000 give 1,024, and 64 or fewer
  // stay at 64.
  int capacity = 64;
  while (capacity < agents) capacity *= 2;
  return capacity;
}

// Compares squared distances on the ground plane, so an agent arrives when it is less than 1 m
// away. Height is left out, since the mesh surface need not lie exactly at the target's y.
bool Arrived(Vector3 at, Vector3 target) {
  const float dx = at.x - target.x;
  const float dz = at.z - target.z;
  return dx * dx + dz * dz < 1.0f;
}

void CrowdAgents(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  engine::LogCapture quiet;
  engine::Runtime runtime;
  runtime.SetFrameStep(kFrame);
  engine::Time::SetFixedDeltaTime(0.0f);
  // The mesh is set before the first agent is added, so there is something to place agents and
  // destinations on.
  engine::NavMesh::SetData(Mesh());
  std::vector<Walk> walks = Walks(count);
  std::vector<engine::NavMeshAgent*> agents;
  for (const Walk& walk : walks) {
    engine::SceneObject& object = engine::CreateObject("Agent");
    // The position is set before the agent component is added, so the agent starts from its walk's
    // beginning and not from the origin.
    object.transform().SetPosition(walk.from);
    engine::NavMeshAgent& agent = object.AddComponent<engine::NavMeshAgent>();
    agent.SetDestination(walk.to);
    agents.push_back(&agent);
  }
  for (auto _ : state) {
    runtime.Step();
    for (std::size_t i = 0; i < agents.size(); ++i) {
      if (Arrived(agents[i]->nextPosition(), walks[i].to)) {
        // Swapping the ends sends the agent back the way it came, so the crowd keeps walking
        // however long the benchmark runs.
        std::swap(walks[i].from, walks[i].to);
        agents[i]->SetDestination(walks[i].to);
      }
    }
  }
  PerItem(state, count);
}
BENCHMARK(CrowdAgents)->Arg(100)->Arg(1000);

// The same crowd through Detour alone, with the parameters our agents give it.
void RawCrowdAgents(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  // Borrowed from the shared mesh, which lives in a static and outlasts this function. Only the
  // query and the crowd are freed at the end.
  dtNavMesh* mesh = Mesh()->detour();
  dtNavMeshQuery* query = dtAllocNavMeshQuery();
  query->init(mesh, 4096);
  dtCrowd* crowd = dtAllocCrowd();
  crowd->init(Capacity(count), 0.5f, mesh);
  dtObstacleAvoidanceParams avoidance{0.5f, 2.0f, 0.75f, 0.75f, 2.5f, 2.5f, 33, 5, 2, 2};
  crowd->setObstacleAvoidanceParams(0, &avoidance);
  // Zeroing the struct leaves the obstacle avoidance type and the query filter type at 0, which
  // selects the avoidance set stored in slot 0 above and the filter fetched with getFilter(0)
  // below.
  dtCrowdAgentParams params{};
  params.radius = 0.5f;
  params.height = 2.0f;
  params.maxAcceleration = 8.0f;
  params.maxSpeed = 3.5f;
  params.collisionQueryRange = 6.0f;
  params.pathOptimizationRange = 15.0f;
  params.separationWeight = 2.0f;
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                       DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  // Half extents of the search box around a point: 1 m to each side and 2 m up and down.
  const float reach[3] = {1.0f, 2.0f, 1.0f};
  // The crowd takes a target as a polygon and a point on it, so the point is first moved onto the
  // mesh. Passing &point.x relies on Vector3 holding x, y and z as three consecutive floats.
  const auto target = [&](int agent, Vector3 point) {
    dtPolyRef ref = 0;
    float nearest[3];
    query->findNearestPoly(&point.x, reach, crowd->getFilter(0), &ref, nearest);
    crowd->requestMoveTarget(agent, ref, nearest);
  };
  std::vector<Walk> walks = Walks(count);
  std::vector<int> agents;
  for (const Walk& walk : walks) {
    dtPolyRef ref = 0;
    float nearest[3];
    query->findNearestPoly(&walk.from.x, reach, crowd->getFilter(0), &ref, nearest);
    // addAgent copies the parameters, so one struct serves every agent. It returns -1 when the
    // crowd is full, which Capacity rules out by never giving less than count.
    agents.push_back(crowd->addAgent(nearest, &params));
    target(agents.back(), walk.to);
  }
  for (auto _ : state) {
    crowd->update(kFrame, nullptr);
    for (std::size_t i = 0; i < agents.size(); ++i) {
      const float* at = crowd->getAgent(agents[i])->npos;
      if (Arrived({at[0], at[1], at[2]}, walks[i].to)) {
        std::swap(walks[i].from, walks[i].to);
        target(agents[i], walks[i].to);
      }
    }
  }
  PerItem(state, count);
  dtFreeCrowd(crowd);
  dtFreeNavMeshQuery(query);
}
BENCHMARK(RawCrowdAgents)->Arg(100)->Arg(1000);

constexpr int kQueries = 256;

void PathQuery(benchmark::State& state) {
  engine::LogCapture quiet;
  engine::Runtime runtime;
  engine::NavMesh::SetData(Mesh());
  const std::vector<Walk> walks = Walks(kQueries);
  std::size_t i = 0;
  std::size_t corners = 0;
  engine::NavMeshPath path;
  for (auto _ : state) {
    // The index wraps, so iteration 256 starts again with walk 0 and the result averages over
    // short and long paths.
    const Walk& walk = walks[i++ % walks.size()];
    engine::NavMesh::CalculatePath(walk.from, walk.to, engine::kAllAreas, &path);
    corners += path.corners.size();
  }
  // Using the sum of the corners keeps the compiler from dropping the work that produced it.
  benchmark::DoNotOptimize(corners);
  PerItem(state, 1);
}
BENCHMARK(PathQuery);

// The same query by hand: both ends onto the mesh, the polygons between, their corners.
void RawPathQuery(benchmark::State& state) {
  dtNavMeshQuery* query = dtAllocNavMeshQuery();
  query->init(Mesh()->detour(), 4096);
  dtQueryFilter filter;
  const float reach[3] = {1.0f, 2.0f, 1.0f};
  const std::vector<Walk> walks = Walks(kQueries);
  // Both buffers are allocated once, outside the timing. Their sizes must match the limits passed
  // below: 2,048 polygons, and 512 corners of three floats.
  std::vector<dtPolyRef> polygons(2048);
  std::vector<float> straight(512 * 3);
  std::size_t i = 0;
  std::size_t corners = 0;
  for (auto _ : state) {
    const Walk& walk = walks[i++ % walks.size()];
    dtPolyRef start = 0;
    dtPolyRef end = 0;
    float from[3];
    float to[3];
    query->findNearestPoly(&walk.from.x, reach, &filter, &start, from);
    query->findNearestPoly(&walk.to.x, reach, &filter, &end, to);
    int count = 0;
    query->findPath(start, end, from, to, &filter, polygons.data(), &count, 2048);
    // When the target can't be reached, findPath returns a partial path that ends in another
    // polygon. The end point is then moved onto that last polygon, so that the corners are found
    // within the polygons of the path. The test for count > 0 keeps the index from going below
    // zero.
    if (count > 0 && polygons[static_cast<std::size_t>(count - 1)] != end) {
      query->closestPointOnPoly(polygons[static_cast<std::size_t>(count - 1)], to, to, nullptr);
    }
    int cornerCount = 0;
    // The flags and polygon references of the corners are not needed, hence the two nulls. With an
    // empty path no corners are found and the sum stays as it was.
    query->findStraightPath(from, to, polygons.data(), count, straight.data(), nullptr, nullptr, &cornerCount, 512);
    corners += static_cast<std::size_t>(cornerCount);
  }
  benchmark::DoNotOptimize(corners);
  PerItem(state, 1);
  dtFreeNavMeshQuery(query);
}
BENCHMARK(RawPathQuery);

}  // namespace
