/*
 * Sets an image's sprite to a random entry of a list and checks that all entries turn up, while an
 * empty list changes nothing.
 */
#include "foundation/ui/image_random_sprite.h"

#include <set>
#include <string>

#include "engine/ui/image.h"
#include "tests/foundation/foundation_test.h"

namespace foundation_testing {
namespace {

using ::testing::ElementsAre;

class ImageRandomSpriteTest : public FoundationTest {};

TEST_F(ImageRandomSpriteTest, ASpriteComesFromTheWholeListAndNoneKeepsTheImagesOwn) {
  auto& random = engine::CreateObject("Icon").AddComponent<KORVEX::ImageRandomSprite>();
  random.image = random.sceneObject().AddComponent<engine::Image>();
  random.image->sprite = "own";
  random.SetImageSprite();
  EXPECT_EQ(random.image->sprite, "own");
  random.sprites = {"a", "b", "c"};
  std::set<std::string> shown;
  // With three equally likely sprites, the chance that fifty draws miss one is below one in a
  // hundred million.
  for (int i = 0; i < 50; ++i) {
    random.SetImageSprite();
    shown.insert(random.image->sprite);
  }
  EXPECT_THAT(shown, ElementsAre("a", "b", "c"));
}

}  // namespace
}  // namespace foundation_testing
