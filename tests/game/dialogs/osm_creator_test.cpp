/*
 * Checks where OSMCreator places its texts, how it builds them and when they disappear. The texts
 * become children of the fixture's panel, so the tests read positions and counts there. The screen
 * resolution has to be set before CreateCreator, whose frame lets the creator take its measures
 * from it.
 */
#include "game/dialogs/osm_creator.h"

#include <gtest/gtest.h>

#include "engine/core/instantiate.h"
#include "engine/fx/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"
#include "game/dialogs/on_screen_message.h"
#include "tests/support/engine_test.h"

namespace game_test {
namespace {

class OSMCreatorTest : public test_support::EngineTest {
 protected:
  OSMCreatorTest() {
    // Fixed frames of a tenth of a second make the waits exact enough to tell 1.9 seconds from
    // 2.2.
    runtime.SetFrameStep(0.1);
    panel = &engine::CreateObject("Panel");
    panel->AddComponent<engine::RectTransform>();
  }

  OSMCreator& CreateCreator(int horizontalArea) {
    auto& creator = engine::CreateObject("Creator").AddComponent<OSMCreator>();
    creator.Panel = *panel;
    creator.MessageText = "Bonus!";
    creator.m_horizontalArea = horizontalArea;
    // The fields are set before this step, which starts the creator.
    runtime.Step();
    return creator;
  }

  // The x of every text on the panel.
  std::vector<float> Placements() const {
    std::vector<float> xs;
    for (int i = 0; i < panel->transform().childCount(); ++i) {
      xs.push_back(panel->transform().GetChild(i).localPosition().x);
    }
    return xs;
  }

  engine::SceneObject* panel = nullptr;
};

TEST_F(OSMCreatorTest, TextsLandWithinTheHorizontalAreaOfA1920PixelScreen) {
  engine::Screen::SetResolution(1920, 1080);
  struct Case {
    int area;
    float bound;
  };
  for (const Case c : {Case{100, 480.0f}, Case{75, 240.0f}}) {
    SCOPED_TRACE(c.area);
    OSMCreator& creator = CreateCreator(c.area);
    EXPECT_EQ(creator.centerScreen, 960.0f);
    // Enough random draws to reach beyond 80% of the right bound, for example past 384 when the
    // bound is 480.
    for (int i = 0; i < 200; ++i) creator.RandomLocationMessage();
    float lowest = 0.0f;
    float highest = 0.0f;
    for (const float x : Placements()) {
      lowest = std::min(lowest, x);
      highest = std::max(highest, x);
      // Positions are whole pixels: cutting off the fraction changes nothing.
      EXPECT_EQ(x, std::trunc(x));
    }
    EXPECT_EQ(lowest, -c.bound) << "most land on the left bound";
    EXPECT_GT(highest, c.bound * 0.8f);
    EXPECT_LE(highest, c.bound);
    engine::Destroy(creator.sceneObject());
    // Lets every text expire, so that the next area's placements are not mixed with these.
    runtime.AdvanceSeconds(3.0);
    ASSERT_EQ(panel->transform().childCount(), 0);
  }
}

TEST_F(OSMCreatorTest, ATextIsSizedForTheScreenOutlinedAndRemovedAfterTheDefaultDurationOfRealTime) {
  engine::Screen::SetResolution(1280, 720);
  OSMCreator& creator = CreateCreator(75);
  creator.CreateMessage({700.0f, 12.0f});
  ASSERT_EQ(panel->transform().childCount(), 1);
  engine::SceneObject& text = panel->transform().GetChild(0).sceneObject();
  EXPECT_EQ(text.name(), "Bonus!");
  EXPECT_EQ(text.GetComponent<engine::RectTransform>()->sizeDelta, engine::Vector2(1.0f, 64.0f));
  // With a width of 1280, x moves left by 320, a quarter of the width: 700 becomes 380. The y
  // value is kept.
  EXPECT_EQ(text.transform().localPosition(), engine::Vector3(380.0f, 12.0f, 0.0f));
  EXPECT_EQ(text.GetComponent<engine::Text>()->text, "Bonus!");
  EXPECT_EQ(text.GetComponent<engine::Outline>()->effectDistance, engine::Vector2(5.0f, -5.0f));
  EXPECT_TRUE(text.GetComponent<OnScreenMessage>());

  // Scaled time stops here, so a removal that counted game time would not happen and the last
  // check would fail.
  engine::Time::SetTimeScale(0.0f);
  runtime.AdvanceSeconds(1.9);
  EXPECT_EQ(panel->transform().childCount(), 1);
  // Brings the total to 2.2 seconds, so the default duration lies between 1.9 and that.
  runtime.AdvanceSeconds(0.3);
  EXPECT_EQ(panel->transform().childCount(), 0) << "real time, also while the game stands still";
}

}  // namespace
}  // namespace game_test
