/*
 * Checks who shares a material and who owns one, and how a material's properties and keywords read
 * back. RendererMaterials starts with shared materials and swaps in a private copy when Instance
 * is first called.
 */
#include "engine/fx/renderer_materials.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RendererMaterialsTest, OwnMaterialIsAPrivateCopyMadeOnce) {
  auto shared = std::make_shared<Material>("Chip");
  shared->SetColor("_EmissionColor", Color::Red());
  RendererMaterials first, second;
  first.SetShared({shared});
  second.SetShared({shared});

  // The first call copies the material and puts the copy in the slot, so later calls return that
  // same copy. The original, and the other renderer using it, keep their red.
  MaterialPtr own = first.Instance();
  ASSERT_NE(own, shared);
  EXPECT_EQ(own->name, "Chip (Instance)");
  EXPECT_EQ(own->GetColor("_EmissionColor"), Color::Red());
  own->SetColor("_EmissionColor", Color::Blue());
  EXPECT_EQ(first.Instance(), own);
  EXPECT_EQ(first.shared().front(), own);
  EXPECT_EQ(shared->GetColor("_EmissionColor"), Color::Red());
  EXPECT_EQ(second.shared().front(), shared);
}

TEST(RendererMaterialsTest, AssignedOwnMaterialIsUsedAsItIs) {
  RendererMaterials slots;
  EXPECT_EQ(slots.Instance(), nullptr);
  auto mine = std::make_shared<Material>("Glow");
  // An assigned material is taken as already owned, so it is neither copied nor renamed with the
  // instance suffix.
  slots.SetInstance(mine);
  EXPECT_EQ(slots.Instance(), mine);
  EXPECT_EQ(mine->name, "Glow");
}

TEST(MaterialTest, MissingPropertiesReadAsZero) {
  Material material("Felt");
  EXPECT_FALSE(material.HasProperty("_Glossiness"));
  EXPECT_EQ(material.GetFloat("_Glossiness"), 0.0f);
  EXPECT_EQ(material.GetColor("_Color"), Color::Clear());
  material.SetFloat("_Glossiness", 0.4f);
  // Stored under the _MainTex property, which is why HasProperty finds it below.
  material.SetMainTexture("felt_green");
  EXPECT_TRUE(material.HasProperty("_Glossiness"));
  EXPECT_TRUE(material.HasProperty("_MainTex"));
  EXPECT_EQ(material.mainTexture(), "felt_green");
  material.EnableKeyword("_EMISSION");
  EXPECT_TRUE(material.IsKeywordEnabled("_EMISSION"));
  material.DisableKeyword("_EMISSION");
  EXPECT_FALSE(material.IsKeywordEnabled("_EMISSION"));
}

}  // namespace
}  // namespace engine
