// The count-up and slide animations of the rewards screens, in real time.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/instantiate.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/rewards/count_animation.h"
#include "game/rewards/slide_animation.h"
#include "tests/support/engine_test.h"

namespace game_test {
namespace {

class RewardsAnimationsTest : public test_support::EngineTest {
 protected:
  RewardsAnimationsTest() {
    // Every real-time figure in these tests is counted in frames of this length: a second is 20
    // frames, so a count running at 1000 a second gains 50 a frame.
    runtime.SetFrameStep(0.05);
    // Real time runs on while the game is paused.
    engine::Time::SetTimeScale(0.0f);
  }

  // A count over a label showing `shown`.
  CountAnimation& CreateCount(engine::SceneObject& parent, const std::string& shown) {
    engine::SceneObject& object = engine::CreateObject("Count", parent.transform());
    auto& label = object.AddComponent<engine::RichTextLabel>();
    label.text = shown;
    auto& count = object.AddComponent<CountAnimation>();
    count.text = label;
    return count;
  }

  // An element 300 wide and 80 high made at (10, 20), holding what `fill` adds first.
  template <class Slide>
  Slide& CreateSlide(const std::function<void(engine::SceneObject&)>& fill = {}) {
    engine::SceneObject& object = engine::CreateObject("Panel");
    // The object stays off until its rectangle, the children from `fill` and the slide are all in
    // place, so the slide comes up over a finished panel.
    object.SetActive(false);
    auto& area = object.AddComponent<engine::RectTransform>();
    area.sizeDelta = {300.0f, 80.0f};
    area.anchoredPosition = {10.0f, 20.0f};
    if (fill) fill(object);
    auto& slide = object.AddComponent<Slide>();
    object.SetActive(true);
    return slide;
  }
};

TEST_F(RewardsAnimationsTest, ACountReachesTheNumberItReadAt1000ASecond) {
  // The thousands separator is dropped, so "2,500" counts to 2500. "-1.5" rounds to -2 and is
  // shown without a count up. A label that was never read, or that holds no number, counts to 0.
  const struct {
    const char* shown;
    bool readFirst;
    const char* afterOneSecond;
    const char* atTheEnd;
    // Only tells whether the count is still running after one second. The halfway text is checked
    // for the first row alone, since the other rows have nothing left to count by then.
    float seconds;
  } cases[] = {
      {"2,500", true, "1000", "2500", 2.5f},
      {"-1.5", true, "-2", "-2", 0.0f},
      {"2,500", false, "0", "0", 0.0f},
      {"lots", true, "0", "0", 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.shown) + (c.readFirst ? " read" : " not read"));
    engine::SceneObject& holder = engine::CreateObject("Holder");
    CountAnimation& count = CreateCount(holder, c.shown);
    if (c.readFirst) {
      // Reading takes the target from the label and leaves "0" there, so it has to come before
      // Count, which otherwise has only 0 to count to.
      count.GetNumber();
      EXPECT_EQ(count.text->text, "0");
    }
    count.Count();
    runtime.AdvanceSeconds(1.0);
    if (c.seconds > 1.0f) {
      EXPECT_EQ(count.text->text, c.afterOneSecond);
    }
    // Three seconds in all would make 3000 at this pace, so the text also shows that the count
    // stops at its target of 2500.
    runtime.AdvanceSeconds(2.0);
    EXPECT_EQ(count.text->text, c.atTheEnd);
    EXPECT_TRUE(count.endedAnimation);
    EXPECT_FALSE(count.enabled());
  }
}

TEST_F(RewardsAnimationsTest, SlidesMoveBetweenTheirPlaceAndASideInRealTime) {
  // The far end of a slide is the panel's own size on one axis, not its place plus that size: Left
  // starts at x = -300 and Right ends at x = 300, not 310. The other axis keeps its 10 or 20.
  const struct {
    SlideType type;
    SlideAnchor side;
    engine::Vector2 start;
    engine::Vector2 end;
  } cases[] = {
      {SlideType::SlideIn, SlideAnchor::Left, {-300.0f, 20.0f}, {10.0f, 20.0f}},
      {SlideType::SlideIn, SlideAnchor::Bottom, {10.0f, -80.0f}, {10.0f, 20.0f}},
      {SlideType::SlideOut, SlideAnchor::Right, {10.0f, 20.0f}, {300.0f, 20.0f}},
      {SlideType::SlideOut, SlideAnchor::Top, {10.0f, 20.0f}, {10.0f, 80.0f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.side));
    auto& slide = CreateSlide<PanelSlideAnimation>();
    int completions = 0;
    // The expected event adds 1 and the other one 100, so a total of exactly 1 proves that the
    // right event fired once and the wrong one not at all.
    slide.onSlideInComplete.AddListener([&] { completions += c.type == SlideType::SlideIn ? 1 : 100; });
    slide.onSlideOutComplete.AddListener([&] { completions += c.type == SlideType::SlideOut ? 1 : 100; });
    slide.slideType = c.type;
    slide.slideInFrom = c.side;
    slide.slideOutTo = c.side;
    slide.Animate();
    // Animate puts the panel at its start at once, before a frame has run.
    EXPECT_EQ(slide.rectTransform->anchoredPosition, c.start);
    runtime.AdvanceSeconds(0.5);
    EXPECT_EQ(slide.rectTransform->anchoredPosition, c.end);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(slide.endedAnimation);
    EXPECT_TRUE(slide.enabled()) << "a panel stays enabled unless asked";
  }
}

TEST_F(RewardsAnimationsTest, ASlideWaitsForItsChainAndThenForItsCount) {
  auto& first = CreateSlide<ButtonSlideAnimation>();
  CountAnimation* count = nullptr;
  auto& second = CreateSlide<ButtonSlideAnimation>([&](engine::SceneObject& object) {
    // The count is made inside `fill`, so it already sits below the panel, with its 300 read, when
    // the slide component is added.
    count = &CreateCount(object, "300");
    count->GetNumber();
  });
  second.chainAnimation = first;
  second.slideInFrom = SlideAnchor::Left;
  first.Animate();
  // Both are started together. The second goes to its start at x = -300 and holds there until its
  // chain has ended.
  second.Animate();

  // 200 units a frame: 290 take the first two frames, the second's 310 the next two.
  runtime.Step();
  EXPECT_EQ(second.rectTransform->anchoredPosition.x, -300.0f) << "the chain moves first";
  runtime.Step();
  EXPECT_TRUE(first.endedAnimation);
  EXPECT_FALSE(first.enabled()) << "a button animation disables itself";
  // The first covers 290, from 300 to 10, and the second 310, from -300 to 10. Being done after
  // three frames means the second began to move in the very frame in which the first ended.
  runtime.Step();
  EXPECT_EQ(second.rectTransform->anchoredPosition.x, 10.0f);
  EXPECT_TRUE(count->counting());
  EXPECT_FALSE(second.endedAnimation) << "the count ends it";

  // Counting to 300 takes 0.3 s, or six frames, so ten frames see it through and let it end the
  // slide.
  runtime.AdvanceSeconds(0.5);
  EXPECT_EQ(count->text->text, "300");
  EXPECT_TRUE(second.endedAnimation);
  EXPECT_TRUE(second.enabled()) << "ended by its count, it stays enabled";
}

}  // namespace
}  // namespace game_test
