/*
 * Checks the two things a skinned renderer keeps for itself: blend shape weights, held apart from
 * the shared mesh, and bone references, which have to be redirected when its object is copied.
 */
#include "engine/fx/skinned_mesh_renderer.h"

#include <gtest/gtest.h>

#include "engine/core/instantiate.h"
#include "engine/core/scene_object.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using SkinnedMeshRendererTest = test_support::EngineTest;

TEST_F(SkinnedMeshRendererTest, RenderersSharingAMeshWeighItsBlendShapesApart) {
  auto face = std::make_shared<Mesh>("Face");
  face->AddBlendShape("Smile");
  auto& dealer = CreateObject("Dealer").AddComponent<SkinnedMeshRenderer>();
  auto& croupier = CreateObject("Croupier").AddComponent<SkinnedMeshRenderer>();
  dealer.SetSharedMesh(face);
  croupier.SetSharedMesh(face);

  const int smile = dealer.sharedMesh()->GetBlendShapeIndex("Smile");
  // A name the mesh does not know gives -1, which the weight calls treat as out of range.
  EXPECT_EQ(dealer.sharedMesh()->GetBlendShapeIndex("Wink"), -1);
  dealer.SetBlendShapeWeight(smile, 75.0f);
  EXPECT_EQ(dealer.GetBlendShapeWeight(smile), 75.0f);
  EXPECT_EQ(croupier.GetBlendShapeWeight(smile), 0.0f);

  // A shape added to the shared mesh later is there for every renderer, at weight 0.
  const int blink = face->AddBlendShape("Blink");
  EXPECT_EQ(croupier.GetBlendShapeWeight(blink), 0.0f);
  croupier.SetBlendShapeWeight(blink, 100.0f);
  EXPECT_EQ(croupier.GetBlendShapeWeight(blink), 100.0f);

  // Smile and Blink take indices 0 and 1, so 2 is one past the end. Bad indices log an error, and
  // reading one gives 0.
  dealer.SetBlendShapeWeight(2, 1.0f);
  EXPECT_EQ(dealer.GetBlendShapeWeight(-1), 0.0f);
  EXPECT_EQ(TakeErrors(),
            (std::vector<std::string>{"Dealer (SkinnedMeshRenderer): SetBlendShapeWeight of blend shape 2 of 2",
                                      "Dealer (SkinnedMeshRenderer): GetBlendShapeWeight of blend shape -1 of 2"}));

  // A copy of the mesh with the same two shapes, so the weight of 75 is lost because the mesh was
  // replaced, not because the shape is missing.
  dealer.SetSharedMesh(std::make_shared<Mesh>(*face));
  EXPECT_EQ(dealer.GetBlendShapeWeight(smile), 0.0f) << "a new mesh starts unweighted";
}

TEST_F(SkinnedMeshRendererTest, ACopyBindsTheCopiesOfItsBonesByPosition) {
  SceneObject& body = CreateObject("Body");
  SceneObject& hips = CreateObject("Hips");
  hips.transform().SetParent(body.transform());
  SceneObject& spine = CreateObject("Spine");
  spine.transform().SetParent(hips.transform());
  Transform& outside = CreateObject("Prop").transform();
  auto& skin = body.AddComponent<SkinnedMeshRenderer>();
  // Covers a nested bone, an empty slot, a direct child and a transform outside the body. Their
  // order matters, since the copy has to keep each one at its index.
  skin.bones = {spine.transform(), {}, hips.transform(), outside};
  skin.rootBone = hips.transform();

  SceneObject& copy = Instantiate(body);
  Ref<SkinnedMeshRenderer> copied = copy.GetComponent<SkinnedMeshRenderer>();
  Transform& copiedHips = *copy.transform().Find("Hips");
  ASSERT_EQ(copied->bones.size(), 4u);
  // The copy's own Spine, found beneath its own Hips. Pointing at the original would tie the
  // copy's skin to the other body.
  EXPECT_EQ(copied->bones[0].get(), copiedHips.Find("Spine").get());
  EXPECT_FALSE(copied->bones[1]);
  EXPECT_EQ(copied->bones[2].get(), &copiedHips);
  EXPECT_EQ(copied->bones[3].get(), &outside) << "a bone outside the copy stays the original";
  EXPECT_EQ(copied->rootBone.get(), &copiedHips);
}

}  // namespace
}  // namespace engine
