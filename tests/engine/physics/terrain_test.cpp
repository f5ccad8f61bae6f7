/*
 * Checks ground sampling against three shapes given as formulas, reading each height field
 * directly, through a Terrain placed off the origin, and through a physics ray. Sampled turns a
 * formula into grid heights, and PlaceTerrain hands that one field to both the Terrain and its
 * collider, so the two can be compared. Expected heights come from the formula itself on linear
 * ground and from OnTriangles on curved ground. The last two tests leave heights aside and cover
 * the per-cell, per-layer counts of detail maps.
 */
#include "engine/physics/terrain.h"

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics/detail_map.h"
#include "engine/physics/terrain_collider.h"
#include "tests/engine/physics/scene_fixture.h"

namespace engine::testing {
namespace {

// 9 x 7 samples, 2 units apart, placed at a corner off the origin.
constexpr int kSamplesX = 9;
constexpr int kSamplesZ = 7;
// Nine by seven samples make 8 x 6 cells, so 16 / 8 and 12 / 6 both give the 2 unit spacing.
// Sampled and OnTriangles write that 2 out as a literal, so it has to change together with these
// sizes.
const Vector2 kSize(16.0f, 12.0f);
const Vector3 kCorner(-3.0f, 2.0f, 5.0f);

// A ground shape as a formula of the local point, with its slopes along x and z.
struct Ground {
  const char* name;
  std::function<float(float, float)> height;
  std::function<Vector2(float, float)> slope;
  bool linear;  // linear ground is its formula between samples too
};

// Other tests pick entries by position, the ramp as kGrounds[1] and the bump as kGrounds[2], so
// new shapes belong at the end.
const Ground kGrounds[] = {
    {"plane", [](float, float) { return 1.5f; }, [](float, float) { return Vector2(0.0f); }, true},
    {"ramp", [](float x, float z) { return 0.5f + 0.25f * x - 0.375f * z; },
     [](float, float) { return Vector2(0.25f, -0.375f); }, true},
    // A slanted oval hill peaking off-centre: its cross term makes each cell's corners leave a
    // plane, so the choice of diagonal shows.
    {"bump",
     [](float x, float z) { return 4.0f - 0.03125f * ((x - 6) * (x - 6) + (z - 7) * (z - 7) + (x - 6) * (z - 7)); },
     [](float x, float z) { return Vector2(-0.03125f * (2 * (x - 6) + (z - 7)), -0.03125f * (2 * (z - 7) + (x - 6))); },
     false},
};

// Heights go in row by row with x running fastest, so sample (x, z) sits at index z * 9 + x.
// Sample (3, 2), for example, is entry 21 and holds the height at local point (6, 4).
std::shared_ptr<HeightField> Sampled(const Ground& ground) {
  std::vector<float> heights;
  for (int z = 0; z < kSamplesZ; ++z) {
    for (int x = 0; x < kSamplesX; ++x) heights.push_back(ground.height(2.0f * x, 2.0f * z));
  }
  return std::make_shared<HeightField>(kSamplesX, kSamplesZ, std::move(heights), kSize);
}

// Between samples the surface is the plane through the corners of the cell's triangle, each
// cell split along its diagonal from (x + 1, z) to (x, z + 1).
float OnTriangles(const Ground& ground, float x, float z) {
  // The far edge has no cell beyond it, so it is read from the last cell. At x = 16 the floor
  // gives 8, the limit makes it 7, and x0 = 14 with u = 1.
  const float x0 = std::min(std::floor(x / 2.0f), kSamplesX - 2.0f) * 2.0f;
  const float z0 = std::min(std::floor(z / 2.0f), kSamplesZ - 2.0f) * 2.0f;
  const float u = (x - x0) / 2.0f;
  const float v = (z - z0) / 2.0f;
  const float h00 = ground.height(x0, z0);
  const float h10 = ground.height(x0 + 2, z0);
  const float h01 = ground.height(x0, z0 + 2);
  const float h11 = ground.height(x0 + 2, z0 + 2);
  // Point (0.5, 1.25) has u + v = 0.25 + 0.625 = 0.875 and uses the triangle at h00; (1.5, 1.75)
  // has 0.75 + 0.875 = 1.625 and is measured back from h11. On the diagonal both forms reduce to u
  // * h10 + (1 - u) * h01, so the surface has no step there.
  return u + v <= 1.0f ? h00 + u * (h10 - h00) + v * (h01 - h00) : h11 + (1 - u) * (h01 - h11) + (1 - v) * (h10 - h11);
}

// The upward normal of y = h(x, z) is (-dh/dx, 1, -dh/dz) before scaling, which for the ramp is
// (-0.25, 1, 0.375). It comes from the formula at every point, so on the bump normals are expected
// to vary smoothly inside a cell even though heights follow flat triangles.
Vector3 NormalOf(const Ground& ground, float x, float z) {
  const Vector2 slope = ground.slope(x, z);
  return glm::normalize(Vector3(-slope.x, 1.0f, -slope.y));
}

// Samples (corners and edges included) and points inside cells, on both sides of the diagonals.
const Vector2 kPoints[] = {{0, 0},        {16, 12},      {16, 0},       {6, 8},       {2, 12},
                           {1, 1},        {0.5f, 1.25f}, {1.5f, 1.75f}, {7.1f, 3.3f}, {13.9f, 11.2f},
                           {15.5f, 0.4f}, {0, 5},        {9.2f, 12}};

class TerrainTest : public SceneTest {
 protected:
  Terrain& PlaceTerrain(std::shared_ptr<HeightField> field) {
    SceneObject& object = Place("terrain", kCorner);
    Terrain& terrain = object.AddComponent<Terrain>();
    terrain.SetTerrainData(field);
    object.AddComponent<TerrainCollider>().SetTerrainData(field);
    return terrain;
  }
  static void ExpectNormal(Vector3 actual, Vector3 expected, const std::string& where) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << where;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << where;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << where;
  }
};

TEST_F(TerrainTest, HeightsAndNormalsFollowTheGroundByNormalizedCoordinatesAndByWorldPoint) {
  for (const Ground& ground : kGrounds) {
    // No frames are stepped in this test, so the plain restart is enough, without the frame step
    // that RestartScene sets again.
    RestartRuntime();
    const std::shared_ptr<HeightField> field = Sampled(ground);
    const Terrain& terrain = PlaceTerrain(field);
    for (Vector2 p : kPoints) {
      const std::string where = std::string(ground.name) + " at " + std::to_string(p.x) + "," + std::to_string(p.y);
      const float height = ground.linear ? ground.height(p.x, p.y) : OnTriangles(ground, p.x, p.y);
      const Vector3 normal = NormalOf(ground, p.x, p.y);
      const Vector2 normalized = p / kSize;
      EXPECT_NEAR(field->GetInterpolatedHeight(normalized.x, normalized.y), height, 1e-5f) << where;
      ExpectNormal(field->GetInterpolatedNormal(normalized.x, normalized.y), normal, where);
      // The 40 units of extra height must not affect the result, since only x and z choose the
      // place on the ground. The expected value is the height above the terrain's own base,
      // without the 2 of kCorner.y.
      const Vector3 world = kCorner + Vector3(p.x, 40.0f, p.y);
      EXPECT_NEAR(terrain.SampleHeight(world), height, 1e-5f) << where;
      ExpectNormal(terrain.SampleNormal(world), normal, where);
    }
  }
}

TEST_F(TerrainTest, ABumpReadsItsFormulaAtEverySample) {
  const Ground& bump = kGrounds[2];
  const std::shared_ptr<HeightField> field = Sampled(bump);
  for (int z = 0; z < kSamplesZ; ++z) {
    for (int x = 0; x < kSamplesX; ++x) {
      // Normalized coordinates count cells, not samples, hence 8 and 6: x = 8 gives exactly 1, the
      // last sample.
      EXPECT_NEAR(field->GetInterpolatedHeight(x / 8.0f, z / 6.0f), bump.height(2.0f * x, 2.0f * z), 1e-5f);
    }
  }
}

TEST_F(TerrainTest, ADownwardRayMeetsTheColliderAtTheSampledHeight) {
  const Terrain& terrain = PlaceTerrain(Sampled(kGrounds[2]));
  Steps(1);
  for (Vector2 p : kPoints) {
    // Points on the border are pulled 0.01 inwards so the ray does not run along the collider's
    // rim; (16, 12) becomes (15.99, 11.99). The expected height is sampled at the same shifted
    // point, so the shift adds no error.
    const Vector3 above = kCorner + Vector3(std::clamp(p.x, 0.01f, 15.99f), 40.0f, std::clamp(p.y, 0.01f, 11.99f));
    PhysicsHit hit;
    ASSERT_TRUE(Physics::Raycast(above, {0, -1, 0}, hit)) << p.x << "," << p.y;
    // The hit is in world space while SampleHeight is relative to the terrain, so the corner's
    // height is added back.
    EXPECT_NEAR(hit.point.y, kCorner.y + terrain.SampleHeight(above), 1e-4f) << p.x << "," << p.y;
  }
}

TEST_F(TerrainTest, ResolutionAndPointsBeyondTheEdgesReadTheNearestEdge) {
  const std::shared_ptr<HeightField> field = Sampled(kGrounds[1]);
  // The resolution is the sample count along x, 9 here, not the 7 along z.
  EXPECT_EQ(field->heightmapResolution(), kSamplesX);
  EXPECT_EQ(field->GetInterpolatedHeight(-0.5f, 2.0f), field->GetInterpolatedHeight(0.0f, 1.0f));
  EXPECT_EQ(field->GetInterpolatedNormal(1.5f, -1.0f), field->GetInterpolatedNormal(1.0f, 0.0f));
  // NaN compares false with any bound, so a clamp by comparisons alone could let it through; it
  // has to read as coordinate 0.
  EXPECT_EQ(field->GetInterpolatedHeight(NAN, 0.0f), field->GetInterpolatedHeight(0.0f, 0.0f));

  const Terrain& bare = Place("bare", {0, 0, 0}).AddComponent<Terrain>();
  EXPECT_EQ(bare.SampleHeight({1, 1, 1}), 0.0f);
  EXPECT_EQ(bare.SampleNormal({1, 1, 1}), Vector3(0, 1, 0)) << "no data reads as flat ground";
}

TEST_F(TerrainTest, DetailCountsReadBackPerCellAndOverAWindowOfAllLayers) {
  auto details = std::make_shared<DetailMap>(8, 6, 2);
  details->SetCount(0, 0, 0, 3);
  details->SetCount(5, 4, 1, 7);
  details->SetCount(6, 4, 0, 2);
  details->SetCount(6, 4, 1, 1);
  details->SetCount(7, 5, 1, 9);
  Terrain& terrain = Place("terrain", kCorner).AddComponent<Terrain>();
  terrain.SetDetailMap(details);
  const DetailMap& map = *terrain.detailMap();
  EXPECT_EQ(map.resolutionX(), 8);
  EXPECT_EQ(map.resolutionZ(), 6);
  EXPECT_EQ(map.layerCount(), 2);
  EXPECT_EQ(map.Count(5, 4, 1), 7);
  EXPECT_EQ(map.Count(5, 4, 0), 0);
  EXPECT_EQ(map.Count(8, 0, 0), 0) << "beyond the map";
  EXPECT_EQ(map.Count(0, 0, 2), 0) << "beyond the layers";

  // A 4 x 4 window hanging over the map's far corner.
  const DetailWindow window = map.ReadWindow(5, 3, 4, 4);
  EXPECT_EQ(window.originX, 5);
  EXPECT_EQ(window.originZ, 3);
  ASSERT_EQ(window.counts.size(), 2u * 4u * 4u);
  // At takes the layer first, then x and z relative to the window's origin, whereas SetCount takes
  // the layer third. Cell (5, 4) on layer 1 is therefore At(1, 0, 1) in a window starting at (5,
  // 3).
  EXPECT_EQ(window.At(1, 0, 1), 7);
  EXPECT_EQ(window.At(0, 1, 1), 2);
  EXPECT_EQ(window.At(1, 1, 1), 1);
  EXPECT_EQ(window.At(1, 2, 2), 9);
  EXPECT_EQ(window.Total(1, 1), 3) << "both layers of cell (6, 4)";
  EXPECT_EQ(window.Total(3, 3), 0) << "outside the map";
  int plants = 0;
  for (int count : window.counts) plants += count;
  EXPECT_EQ(plants, 7 + 2 + 1 + 9) << "the cell at the origin lies outside the window";

  EXPECT_TRUE(map.ReadWindow(0, 0, -2, 3).counts.empty());
  // Origin plus width passes the largest int here, so the bounds test must not overflow. The
  // window still has its full 2 * 3 * 1 = 6 entries, all zero.
  EXPECT_EQ(map.ReadWindow(2147483646, 0, 3, 1).counts, std::vector<int>(6, 0));
}

// Reading outside the map gives 0, but writing there throws. Bad sizes and negative counts are
// invalid_argument, while a cell or layer outside the map is out_of_range.
TEST_F(TerrainTest, DetailMapsRefuseCellsAndCountsTheyCannotHold) {
  EXPECT_THROW(DetailMap(0, 4, 1), std::invalid_argument);
  EXPECT_THROW(DetailMap(4, 4, -1), std::invalid_argument);
  DetailMap map(4, 4, 1);
  EXPECT_THROW(map.SetCount(4, 0, 0, 1), std::out_of_range);
  EXPECT_THROW(map.SetCount(0, -1, 0, 1), std::out_of_range);
  EXPECT_THROW(map.SetCount(0, 0, 1, 1), std::out_of_range);
  EXPECT_THROW(map.SetCount(0, 0, 0, -1), std::invalid_argument);
  // The refused negative count left the cell as it was.
  EXPECT_EQ(map.Count(0, 0, 0), 0);
}

}  // namespace
}  // namespace engine::testing
