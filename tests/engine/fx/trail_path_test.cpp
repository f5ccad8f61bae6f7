/*
 * Feeds a TrailPath positions with explicit times and checks which points it keeps, drops with age
 * or refuses.
 */
#include "engine/fx/trail_path.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TrailPathTest, KeepsPointsFarEnoughApartForItsTime) {
  TrailPath trail;
  trail.time = 0.5f;
  trail.minVertexDistance = 1.0f;
  for (int frame = 0; frame < 8; ++frame) {
    // A frame moves 0.5 units, so only even frames are far enough from the last point; at the
    // final 0.875 the point born at 0.5 is 0.375 old and stays.
    trail.Advance(frame * 0.125f, Vector3{frame * 0.5f, 0.0f, 0.0f});
  }
  // Points at x = 0, 1, 2, 3 were born at 0, 0.25, 0.5, 0.75; at 0.875 the first two are gone.
  ASSERT_EQ(trail.positionCount(), 2);
  EXPECT_EQ(trail.GetPosition(0).x, 2.0f);
  EXPECT_EQ(trail.GetPosition(1).x, 3.0f);
  EXPECT_EQ(trail.GetPosition(5), Vector3{0.0f});
}

TEST(TrailPathTest, StopsAddingWhenNotEmittingAndClears) {
  TrailPath trail;
  trail.Advance(0.0f, Vector3{0.0f});
  trail.emitting = false;
  trail.Advance(0.1f, Vector3{5.0f});
  EXPECT_EQ(trail.positionCount(), 1);
  trail.Clear();
  EXPECT_EQ(trail.positionCount(), 0);
}

}  // namespace
}  // namespace engine
