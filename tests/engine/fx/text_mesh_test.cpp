/*
 * Counts mesh builds to show when a text mesh rebuilds, and checks which material it draws with.
 * Changes to its fields are picked up at the next render point, or at once through
 * ForceMeshUpdate.
 */
#include "engine/fx/text_mesh.h"

#include <gtest/gtest.h>

#include "engine/core/instantiate.h"
#include "engine/core/scene_object.h"
#include "engine/fx/renderer.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using TextMeshTest = test_support::EngineTest;

TEST_F(TextMeshTest, ARestyleIsBuiltAtOnceWhenForcedAndAtTheRenderPointOtherwise) {
  auto& label = CreateObject("Sign").AddComponent<TextMesh>();
  label.text = "JACKPOT";
  runtime.Step();
  EXPECT_EQ(label.meshBuildCount(), 1);
  runtime.Step();
  EXPECT_EQ(label.meshBuildCount(), 1) << "nothing changed, nothing is built";

  label.font = "Casino Bold";
  // Channels are scaled by 255, rounded and clamped: 0.5 gives 128, 0.25 gives 64 and 1.5 stops at
  // 255.
  label.outlineColor = Color32::FromColor({0.5f, 0.25f, 1.5f, 1.0f});
  label.outlineWidth = 0.2f;
  label.autoSize = true;
  label.alignment = {HorizontalAlignment::Justified, VerticalAlignment::Middle};
  label.sharedMaterial()->EnableKeyword("OUTLINE_ON");
  // Several changes go into one build, so the count rises by one, not by one for each field.
  label.ForceMeshUpdate();
  EXPECT_EQ(label.meshBuildCount(), 2);
  runtime.Step();
  EXPECT_EQ(label.meshBuildCount(), 2) << "the forced build already holds the restyle";
  EXPECT_EQ(label.outlineColor, (Color32{128, 64, 255, 255}));
  EXPECT_EQ(label.alignment.horizontal, HorizontalAlignment::Justified);
  EXPECT_EQ(label.alignment.vertical, VerticalAlignment::Middle);

  // A plain write to a nested field, with no setter called, is still noticed at the next step.
  label.alignment.horizontal = HorizontalAlignment::Right;
  runtime.Step();
  EXPECT_EQ(label.meshBuildCount(), 3);
}

TEST_F(TextMeshTest, ItsMaterialIsTheRenderersSharedOneAndCopiesShareIt) {
  SceneObject& sign = CreateObject("Sign");
  auto& label = sign.AddComponent<TextMesh>();
  ASSERT_TRUE(label.sharedMaterial());
  EXPECT_EQ(label.sharedMaterial(), label.renderer()->sharedMaterial());

  Ref<TextMesh> copy = Instantiate(sign).GetComponent<TextMesh>();
  // Set through the copy and read through the original, which proves that both hold the same
  // material.
  copy->sharedMaterial()->EnableKeyword("OUTLINE_ON");
  EXPECT_TRUE(label.sharedMaterial()->IsKeywordEnabled("OUTLINE_ON"));

  // A renderer that came with its own material keeps it.
  SceneObject& framed = CreateObject("Framed");
  auto brass = std::make_shared<Material>("Brass");
  // Assigned before the text is added, so that the text finds a material already in place.
  framed.AddComponent<MeshRenderer>().SetSharedMaterial(brass);
  EXPECT_EQ(framed.AddComponent<TextMesh>().sharedMaterial(), brass);
}

}  // namespace
}  // namespace engine
