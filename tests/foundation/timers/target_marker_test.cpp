/*
 * Builds a marker object with an inner and an outer part, then checks the switch from one to the
 * other on lock and the hiding of the whole marker. The marker takes the renderers from its parts
 * when it is activated, so both parts need theirs before that.
 */
#include "foundation/timers/target_marker.h"

#include "engine/anim/animator.h"
#include "engine/fx/sprite_renderer.h"
#include "tests/foundation/foundation_test.h"

namespace foundation_testing {
namespace {

class TargetMarkerTest : public FoundationTest {};

TEST_F(TargetMarkerTest, LockingSwitchesToTheOuterLookInTheInnerColour) {
  engine::SceneObject& object = engine::CreateObject("Marker");
  engine::SceneObject& inner = engine::CreateObject("Inner");
  engine::SceneObject& outer = engine::CreateObject("Outer");
  for (engine::SceneObject* part : {&inner, &outer}) {
    part->transform().SetParent(object.transform());
    part->AddComponent<engine::SpriteRenderer>();
  }
  auto& animator = outer.AddComponent<engine::Animator>();
  // The animator and the outer part begin switched off, so the checks after TargetLock() show that
  // it turned them on.
  animator.SetEnabled(false);
  outer.SetActive(false);
  // Only the inner part is coloured; red on the outer one must have been copied over.
  inner.GetComponent<engine::SpriteRenderer>()->color = engine::Color(1, 0, 0, 1);

  object.SetActive(false);
  auto& marker = object.AddComponent<TargetMarker>();
  marker.innerMarker = inner;
  marker.outerMarker = outer;
  object.SetActive(true);
  ASSERT_TRUE(marker.innerRenderer && marker.outerRenderer) << "taken from the marker objects on creation";

  marker.TargetLock();
  EXPECT_TRUE(outer.activeSelf());
  EXPECT_FALSE(inner.activeSelf());
  EXPECT_TRUE(animator.enabled());
  EXPECT_EQ(marker.outerRenderer->color, engine::Color(1, 0, 0, 1));

  marker.HideMarkers();
  EXPECT_FALSE(object.activeSelf());
}

}  // namespace
}  // namespace foundation_testing
