/*
 * Checks rect transforms inside a live hierarchy: how local rectangles become screen rectangles
 * through parents, scale and the canvas factor, and how resizing and scrolling write back to the
 * transform's fields. Rectangles are read straight after each change, with no frame stepped in
 * between.
 */
#include "engine/ui/rect_transform.h"

#include <gmock/gmock.h>

#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, ScreenRectComposesParentsScaleAndCanvasScaleFactor) {
  SceneObject& panel = Element("Panel", canvas, {100, 50, 400, 300});
  SceneObject& child = Element("Child", panel, {0, 0, 0, 0});
  auto& rect = *child.GetComponent<RectTransform>();
  rect.anchorMin = Vector2(0.5f, 0.0f);
  rect.anchorMax = Vector2(1.0f, 1.0f);
  rect.sizeDelta = Vector2(-20, -20);
  rect.pivot = Vector2(0.5f);

  // The anchors span x 200..400 and y 0..300 of the panel, and the size delta takes 20 off each.
  // The local origin is the pivot, so a centred 180 x 280 starts at (-90, -140).
  EXPECT_EQ(rect.rect(), (Rect{-90, -140, 180, 280}));
  // The pivot lies at (300, 150) in the panel, which starts at (100, 50): 100 + 300 - 90 = 310 and
  // 50 + 150 - 140 = 60.
  EXPECT_EQ(rect.screenRect(), (Rect{310, 60, 180, 280}));
  EXPECT_EQ(rect.ScreenToLocalPoint({310, 60}), Vector2(-90, -140));
  EXPECT_TRUE(rect.ContainsScreenPoint({310, 60}));
  EXPECT_FALSE(rect.ContainsScreenPoint({490, 60})) << "the far edges are outside";

  panel.transform().SetLocalScale({0.5f, 0.5f, 1});
  // The panel's pivot is its bottom-left corner, so that corner stays at (100, 50) and the child's
  // offset of (210, 10) is halved.
  EXPECT_EQ(rect.screenRect(), (Rect{205, 55, 90, 140})) << "the panel scales about its pivot";

  panel.transform().SetLocalScale({1, 1, 1});
  canvas.GetComponent<Canvas>()->scaleFactor = 2;
  // The screen is still 800 x 600, so doubling the factor halves the canvas in its own units,
  // while elements double in pixels.
  EXPECT_EQ(canvas.GetComponent<RectTransform>()->rect().Size(), Vector2(400, 300));
  EXPECT_EQ(rect.screenRect(), (Rect{620, 120, 360, 560}));

  panel.transform().SetLocalScale({0, 1, 1});
  EXPECT_FALSE(rect.ScreenToLocalPoint({0, 0})) << "a flattened element has no local point";
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsKeepsTheAnchors) {
  SceneObject& panel = Element("Panel", canvas, {0, 0, 400, 300});
  auto& rect = *Element("Bar", panel, {0, 0, 0, 0}).GetComponent<RectTransform>();
  rect.anchorMin = Vector2(0.25f, 0.0f);
  rect.anchorMax = Vector2(0.75f, 1.0f);

  rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
  rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 0);
  EXPECT_EQ(rect.rect().Size(), Vector2(50, 0));
  // The anchors span 200 x 300 of the panel, so the deltas are 50 - 200 and 0 - 300.
  EXPECT_EQ(rect.sizeDelta, Vector2(-150, -300));
  EXPECT_EQ(rect.anchorMin, Vector2(0.25f, 0.0f));
}

TEST_F(RectTransformTest, ScrollRectNormalizedPositionMovesTheContent) {
  SceneObject& view = Element("View", canvas, {100, 100, 200, 100});
  auto& scroll = view.AddComponent<ScrollRect>();
  auto& content = *Element("Content", view, {0, 0, 600, 100}).GetComponent<RectTransform>();
  scroll.content = Ref<RectTransform>(content);
  auto& bar = Panel("Bar", canvas, {0, 0, 10, 10}).AddComponent<Scrollbar>();
  scroll.horizontalScrollbar = Ref<Scrollbar>(bar);
  std::vector<Vector2> changes;
  scroll.onValueChanged.AddListener([&](Vector2 at) { changes.push_back(at); });

  EXPECT_EQ(scroll.normalizedPosition(), Vector2(0, 0));
  // The content is 600 wide in a 200 wide view, leaving 400 to scroll. Half of that moves the
  // content 200 to the left, and the linked scrollbar follows.
  scroll.SetHorizontalNormalizedPosition(0.5f);
  EXPECT_EQ(content.anchoredPosition.x, -200.0f);
  EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0.5f);
  EXPECT_FLOAT_EQ(bar.value(), 0.5f);

  scroll.SetHorizontalNormalizedPosition(7);
  EXPECT_EQ(content.anchoredPosition.x, -400.0f) << "clamped to the far edge";
  // The call before already clamped 7 to 1, so this one changes nothing and must not notify the
  // listener a third time.
  scroll.SetHorizontalNormalizedPosition(1);
  EXPECT_THAT(changes, ::testing::ElementsAre(Vector2(0.5f, 0), Vector2(1, 0)));
}

}  // namespace
}  // namespace engine::testing
