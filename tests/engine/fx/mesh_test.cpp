/*
 * Meshes are built from vertices, texture coordinates and triangle indices, and a change that
 * would make these disagree is refused with a logged error. The tests start from a small quad,
 * derive normals and bounds from it, then try each kind of bad change. A renderer draws the mesh
 * held by the filter on its object, and its visibility is checked after a runtime step. Vertices
 * come first, because the other data is checked against their count.
 */
#include "engine/fx/mesh.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/instantiate.h"
#include "engine/core/scene_object.h"
#include "engine/fx/camera.h"
#include "engine/fx/mesh_filter.h"
#include "engine/fx/renderer.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

// A unit quad in the plane z = 0, facing -z (towards a camera at the origin looking along +z
// from behind it).
MeshPtr Quad() {
  auto quad = std::make_shared<Mesh>("Quad");
  quad->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
  quad->SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  // The order of the corners sets the facing: the edges {0, 1, 0} and {1, 1, 0} of the first
  // triangle have the cross product {0, 0, -1}.
  quad->SetTriangles({0, 1, 2, 0, 2, 3});
  return quad;
}

using MeshTest = test_support::EngineTest;

TEST_F(MeshTest, BuildsGeometryWithNormalsAndBounds) {
  MeshPtr quad = Quad();
  quad->MarkDynamic();
  quad->RecalculateNormals();
  EXPECT_TRUE(quad->isDynamic());
  EXPECT_EQ(quad->normals(), (std::vector<Vector3>(4, Vector3{0, 0, -1})));
  EXPECT_EQ(quad->bounds().center, (Vector3{0.5f, 0.5f, 0}));
  EXPECT_EQ(quad->bounds().Size(), (Vector3{1, 1, 0}));

  // Tiny faces still give whole normals; a vertex in no face gets none.
  auto fine = std::make_shared<Mesh>("Fine");
  // Edges of 1e-4 give a cross product only 1e-8 long, so treating short vectors as zero would
  // lose this normal.
  fine->SetVertices({{0, 0, 0}, {0, 1e-4f, 0}, {1e-4f, 0, 0}, {5, 5, 5}});
  fine->SetTriangles({0, 1, 2});
  fine->RecalculateNormals();
  EXPECT_EQ(fine->normals()[1], (Vector3{0, 0, -1}));
  EXPECT_EQ(fine->normals()[3], Vector3{0.0f});

  // Vertices of a new count drop the per-vertex attributes of the old ones.
  quad->Clear();
  EXPECT_TRUE(quad->triangles().empty());
  // Three vertices are accepted because Clear removed the triangles; the old ones used index 3 and
  // would have made this call fail.
  EXPECT_TRUE(quad->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
  EXPECT_TRUE(quad->uv().empty());
  EXPECT_TRUE(quad->normals().empty());
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(MeshTest, RefusesIndicesPastItsVerticesAndAttributesOfAnotherCount) {
  const struct {
    const char* label;
    std::function<bool(Mesh&)> change;
    // Indices count from zero, so 4 is the first one past 4 vertices. In the fourth case the
    // message names 2, the first index out of range in triangle order, not the highest, which is
    // 3.
    const char* error;
  } cases[] = {
      {"an index past the vertices",
       [](Mesh& m) {
         return m.SetTriangles({0, 1, 4});
       },
       "Mesh \"Quad\": triangle index 4 is past its 4 vertices"},
      {"a negative index",
       [](Mesh& m) {
         return m.SetTriangles({0, -1, 2});
       },
       "Mesh \"Quad\": triangle index -1 is past its 4 vertices"},
      {"a broken triangle",
       [](Mesh& m) {
         return m.SetTriangles({0, 1, 2, 3});
       },
       "Mesh \"Quad\": 4 triangle indices are not whole triangles"},
      {"fewer vertices than the triangles use",
       [](Mesh& m) {
         return m.SetVertices({{0, 0, 0}, {1, 1, 1}});
       },
       "Mesh \"Quad\": 2 vertices are too few for its triangles, which use index 2"},
      {"texture coordinates of another count",
       [](Mesh& m) {
         return m.SetUVs({{0, 0}});
       },
       "Mesh \"Quad\": 1 texture coordinates for 4 vertices"},
  };
  for (const auto& [label, change, error] : cases) {
    SCOPED_TRACE(label);
    MeshPtr quad = Quad();
    EXPECT_FALSE(change(*quad));
    // The whole list is compared, so a refused change must log exactly one error.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{error});
    EXPECT_EQ(quad->vertexCount(), 4);
    // A refused change leaves the mesh as it was, so the check has to come before anything is
    // written.
    EXPECT_EQ(quad->triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(quad->uv().size(), 4u);
  }
}

TEST_F(MeshTest, AMeshRendererDrawsTheMeshItsFilterHolds) {
  CreateObject("Eye").AddComponent<Camera>();
  SceneObject& trail = CreateObject("Trail");
  auto& filter = trail.AddComponent<MeshFilter>();
  auto& renderer = trail.AddComponent<MeshRenderer>();
  runtime.Step();
  EXPECT_FALSE(renderer.isVisible()) << "no mesh, nothing drawn";

  // Built in world coordinates on an object at the origin, as a trail is: its box is the mesh's.
  auto mesh = std::make_shared<Mesh>("Trail");
  // The filter shares this mesh, so later edits through the local pointer reach the renderer
  // without being assigned again.
  filter.sharedMesh = mesh;
  mesh->SetVertices({{-1, 0, 10}, {-1, 1, 10}, {1, 1, 10}});
  runtime.Step();
  EXPECT_FALSE(renderer.isVisible()) << "vertices without triangles draw nothing";
  mesh->SetTriangles({0, 1, 2});
  runtime.Step();
  EXPECT_TRUE(renderer.isVisible());
  EXPECT_EQ(renderer.bounds().center, (Vector3{0, 0.5f, 10}));

  mesh->Clear();
  // The same triangle is rebuilt at z = -10, so the renderer must use the new bounds rather than
  // those from the earlier frame.
  mesh->SetVertices({{-1, 0, -10}, {-1, 1, -10}, {1, 1, -10}});
  mesh->SetTriangles({0, 1, 2});
  runtime.Step();
  EXPECT_FALSE(renderer.isVisible()) << "behind the camera";
}

TEST_F(MeshTest, FindsBlendShapesByNameAndRefusesATakenName) {
  Mesh face("Face");
  EXPECT_EQ(face.AddBlendShape("Smile"), 0);
  EXPECT_EQ(face.AddBlendShape("Blink"), 1);
  EXPECT_EQ(face.GetBlendShapeIndex("Blink"), 1);
  EXPECT_EQ(face.GetBlendShapeIndex("Frown"), -1);
  // Names are compared with case, so "smile" is not found.
  EXPECT_EQ(face.GetBlendShapeIndex("smile"), -1);
  // A taken name gives -1, the same value as a failed lookup, but also logs an error.
  EXPECT_EQ(face.AddBlendShape("Smile"), -1);
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Mesh \"Face\": it already has a blend shape named \"Smile\""});
  face.Clear();
  // Clear drops the geometry but keeps the blend shapes, so indices handed out earlier stay valid.
  EXPECT_EQ(face.blendShapeCount(), 2);
}

}  // namespace
}  // namespace engine
