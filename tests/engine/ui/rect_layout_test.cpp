/*
 * Checks the pure arithmetic that turns anchors, pivot, offset and size delta into a rectangle
 * inside a parent, and its inverse, which finds the size delta for a wanted size. No scene objects
 * are needed.
 */
#include "engine/ui/rect_layout.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RectLayoutTest, PlacementFollowsAnchorsPivotAndOffsets) {
  const Vector2 parentMin(0, 0);
  const Vector2 parentSize(800, 600);
  const struct {
    const char* what;
    RectAnchoring anchoring;
    Vector2 min;
    Vector2 size;
  } cases[] = {
      {"centred fixed size", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {0.5f, 0.5f}}, {350, 275}, {100, 50}},
      {"stretched with a margin", {{0, 0}, {1, 1}, {0, 0}, {-20, -20}, {0.5f, 0.5f}}, {10, 10}, {780, 580}},
      {"bottom-left pivot offset", {{0, 0}, {0, 0}, {30, 40}, {10, 10}, {0, 0}}, {30, 40}, {10, 10}},
      {"top-right corner", {{1, 1}, {1, 1}, {-5, -5}, {20, 20}, {1, 1}}, {775, 575}, {20, 20}},
      {"horizontal stretch, pivot left", {{0, 0.5f}, {1, 0.5f}, {0, 0}, {0, 30}, {0, 0.5f}}, {0, 285}, {800, 30}},
  };
  for (const auto& c : cases) {
    // The size is the anchor span plus the size delta: the margin case gives 800 - 20 = 780. The
    // centred case puts its pivot at (400, 300), and half of 100 x 50 back from there is (350,
    // 275).
    const RectPlacement placed = PlaceRect(c.anchoring, parentMin, parentSize);
    EXPECT_EQ(placed.size, c.size) << c.what;
    EXPECT_EQ(placed.min(c.anchoring.pivot), c.min) << c.what;
  }
}

TEST(RectLayoutTest, SizeDeltaForSizeKeepsTheAnchors) {
  RectAnchoring anchoring{{0.25f, 0}, {0.75f, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}};
  // The anchors span half of 800, so a width of 300 needs 300 - 400 = -100. Vertically they span
  // all 600, so 50 needs -550.
  anchoring.sizeDelta.x = SizeDeltaForSize(anchoring, 0, 300, 800);
  anchoring.sizeDelta.y = SizeDeltaForSize(anchoring, 1, 50, 600);
  EXPECT_EQ(anchoring.sizeDelta, Vector2(-100, -550));
  EXPECT_EQ(PlaceRect(anchoring, {0, 0}, {800, 600}).size, Vector2(300, 50));
}

}  // namespace
}  // namespace engine
