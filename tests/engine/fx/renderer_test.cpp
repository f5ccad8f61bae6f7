/*
 * Checks what the kinds of renderer have in common, such as visibility, world bounds, materials
 * and copying, and then what lines and trails add. Tests build objects in the engine fixture, step
 * the runtime so that cameras and trails catch up, and read the results back. Bounds are built
 * from a centre and a full size, while extents are half of that size.
 */
#include "engine/fx/renderer.h"

#include <gtest/gtest.h>

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/fx/camera.h"
#include "engine/fx/line_renderer.h"
#include "engine/fx/skinned_mesh_renderer.h"
#include "engine/fx/text_mesh.h"
#include "engine/fx/trail_renderer.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

// Hears the visibility messages of its object.
class VisibilityProbe final : public Behaviour {
  ENGINE_COMPONENT(VisibilityProbe)

 public:
  VisibilityProbe() = default;

  std::vector<std::string> heard;

  static void RegisterMembers(MemberTable& table) {
    // The runtime finds these hooks by message name, so the strings have to match the messages
    // sent.
    table.RegisterMessage("OnBecameVisible", &VisibilityProbe::Visible);
    table.RegisterMessage("OnBecameInvisible", &VisibilityProbe::Invisible);
  }

 private:
  void Visible() { heard.push_back("visible"); }
  void Invisible() { heard.push_back("invisible"); }
};

using RendererTest = test_support::EngineTest;

TEST_F(RendererTest, VisibilityFollowsTheCamerasThatSeeIt) {
  Camera& camera = CreateObject("Eye").AddComponent<Camera>();
  SceneObject& chip = CreateObject("Chip");
  chip.transform().SetPosition({0, 0, 10});
  auto& probe = chip.AddComponent<VisibilityProbe>();
  auto& renderer = chip.AddComponent<MeshRenderer>();
  runtime.Step();
  EXPECT_TRUE(renderer.isVisible());

  // Behind the camera, which looks along +z from the origin.
  chip.transform().SetPosition({0, 0, -10});
  runtime.Step();
  EXPECT_FALSE(renderer.isVisible());
  chip.transform().SetPosition({0, 0, 10});
  camera.cullingMask = ~(1 << 5);
  // Back in front, but on the one layer the mask leaves out. The object was already unseen, so no
  // second message comes.
  chip.SetLayer(5);
  runtime.Step();
  EXPECT_FALSE(renderer.isVisible());
  chip.SetLayer(0);
  runtime.Step();
  // Takes effect without another step: the last invisible message is expected straight away.
  renderer.SetEnabled(false);
  EXPECT_EQ(probe.heard, (std::vector<std::string>{"visible", "invisible", "visible", "invisible"}));
}

TEST_F(RendererTest, WorldBoundsFollowTheObject) {
  SceneObject& felt = CreateObject("Felt");
  auto& renderer = felt.AddComponent<MeshRenderer>();
  renderer.localBounds = Bounds({0, 0, 0}, {2, 1, 4});
  felt.transform().SetPosition({1, 2, 3});
  felt.transform().SetLocalScale({2, 2, 2});
  // Worked out on request, with no step after the move. The size of 2, 1, 4 doubles with the
  // scale, and the centre follows the position.
  Bounds world = renderer.bounds();
  EXPECT_EQ(world.center, (Vector3{1, 2, 3}));
  EXPECT_EQ(world.Size(), (Vector3{4, 2, 8}));
}

TEST_F(RendererTest, SkinnedMeshesAreSeenBoundedAndFoundLikeOtherRenderers) {
  CreateObject("Eye").AddComponent<Camera>();
  SceneObject& body = CreateObject("Raptor");
  body.transform().SetPosition({0, 0, 10});
  SceneObject& skin = CreateObject("Skin");
  // Passing false keeps the local pose, so the skin lands on the body at z = 10 and its bounds
  // centre at 0, 1, 10.
  skin.transform().SetParent(body.transform(), false);
  auto& skinned = skin.AddComponent<SkinnedMeshRenderer>();
  skinned.localBounds = Bounds({0, 1, 0}, {1, 2, 3});
  auto hide = std::make_shared<Material>("Hide");
  skinned.SetSharedMaterials({hide, std::make_shared<Material>("Eyes")});
  CreateObject("Saddle").transform().SetParent(body.transform());
  body.transform().Find("Saddle")->sceneObject().AddComponent<MeshRenderer>();
  runtime.Step();

  EXPECT_TRUE(skinned.isVisible());
  EXPECT_EQ(skinned.bounds().center, (Vector3{0, 1, 10}));
  EXPECT_EQ(skinned.bounds().extents, (Vector3{0.5f, 1, 1.5f}));
  EXPECT_EQ(skinned.sharedMaterials().size(), 2u);
  // Asking for the own material copies the first slot; the shared one keeps its name.
  EXPECT_EQ(skinned.material()->name, "Hide (Instance)");
  EXPECT_EQ(hide->name, "Hide");
  // Searches for skinned meshes find them apart from plain meshes; both are renderers.
  EXPECT_EQ(body.GetComponentsInChildren<SkinnedMeshRenderer>().size(), 1u);
  EXPECT_EQ(body.GetComponentsInChildren<Renderer>().size(), 2u);

  // Disabled before copying, to show that the copy takes over the switch as well as the local
  // bounds.
  skinned.SetEnabled(false);
  runtime.Step();
  EXPECT_FALSE(skinned.isVisible());
  SceneObject& copy = Instantiate(body);
  Ref<SkinnedMeshRenderer> copied = copy.GetComponentInChildren<SkinnedMeshRenderer>(true);
  ASSERT_TRUE(copied);
  EXPECT_FALSE(copied->enabled());
  EXPECT_EQ(copied->localBounds.extents, (Vector3{0.5f, 1, 1.5f}));
}

TEST_F(RendererTest, ATextMeshIsDrawnByTheMeshRendererOnItsObject) {
  SceneObject& label = CreateObject("Score");
  auto& text = label.AddComponent<TextMesh>();
  text.text = "1,250";
  text.fontSize = 12;
  text.anchor = TextAnchor::MiddleCenter;
  // Adding the text also gave the object a MeshRenderer, since it had none.
  Ref<MeshRenderer> renderer = text.renderer();
  ASSERT_TRUE(renderer);
  EXPECT_EQ(label.GetComponents<MeshRenderer>().size(), 1u);
  renderer->sortingLayerName = "Foreground";
  renderer->sortingOrder = 7;

  SceneObject& copy = Instantiate(label);
  Ref<TextMesh> copiedText = copy.GetComponent<TextMesh>();
  ASSERT_TRUE(copiedText);
  EXPECT_EQ(copiedText->text, "1,250");
  EXPECT_EQ(copiedText->anchor, TextAnchor::MiddleCenter);
  // The copy brings its renderer along and does not add a second one.
  EXPECT_EQ(copy.GetComponents<MeshRenderer>().size(), 1u);
  EXPECT_EQ(copiedText->renderer()->sortingLayerName, "Foreground");
  EXPECT_EQ(copiedText->renderer()->sortingOrder, 7);

  SceneObject& drawn = CreateObject("Drawn");
  auto& own = drawn.AddComponent<MeshRenderer>();
  // A renderer that is already there is used instead of a new one being added.
  EXPECT_EQ(drawn.AddComponent<TextMesh>().renderer().get(), &own);
}

using LineRendererTest = test_support::EngineTest;

TEST_F(LineRendererTest, StoresItsPointsAndRefusesIndicesOutOfRange) {
  auto& line = CreateObject("Payline").AddComponent<LineRenderer>();
  line.SetPositionCount(3);
  line.SetPosition(2, {4, 0, 0});
  EXPECT_EQ(line.GetPosition(2), (Vector3{4, 0, 0}));
  EXPECT_EQ(line.GetPosition(0), Vector3{0.0f});
  // Valid indices run from 0 to 2. A bad one logs an error and neither stores the point nor grows
  // the line.
  line.SetPosition(3, {1, 1, 1});
  EXPECT_EQ(line.positionCount(), 3);
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Payline (LineRenderer): SetPosition of point 3 of 3"});
  const Vector3 points[] = {{0, 0, 0}, {0, 2, 0}};
  // Replaces the whole list, so the count drops from 3 to 2.
  line.SetPositions(points);
  line.startWidth = 0.5f;
  line.endWidth = 0.5f;
  EXPECT_EQ(line.positionCount(), 2);
  // The points span 2 units in y, and half the width, 0.25, is added on each side of each axis:
  // 0.5, 2.5, 0.5.
  EXPECT_EQ(line.bounds().Size(), (Vector3{0.5f, 2.5f, 0.5f}));
}

using TrailRendererTest = test_support::EngineTest;

TEST_F(TrailRendererTest, RecordsWhereItsObjectEndsEachFrame) {
  runtime.SetFrameStep(0.125);
  SceneObject& tracer = CreateObject("Tracer");
  auto& trail = tracer.AddComponent<TrailRenderer>();
  // Room for two frames of 0.125 s. After the fourth frame the point at x = 2 is 0.25 s old and
  // gone, so 3 and 4 remain, oldest first.
  trail.SetTime(0.25f);
  for (int frame = 1; frame <= 4; ++frame) {
    tracer.transform().SetPosition({static_cast<float>(frame), 0, 0});
    runtime.Step();
  }
  ASSERT_EQ(trail.positionCount(), 2);
  EXPECT_EQ(trail.GetPosition(0).x, 3.0f);
  trail.Clear();
  // Without this the next step would record a new point after the clear.
  trail.SetEmitting(false);
  runtime.Step();
  EXPECT_EQ(trail.positionCount(), 0);
}

}  // namespace
}  // namespace engine
