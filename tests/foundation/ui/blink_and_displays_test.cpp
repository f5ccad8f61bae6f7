// The blinker, the version and time-played displays and the rich text colour cycle.
#include <vector>

#include "engine/services/services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/ui/blink_component.h"
#include "foundation/ui/display_app_version.h"
#include "foundation/ui/display_time_played.h"
#include "foundation/ui/fade_cycle_rich_text.h"
#include "tests/foundation/foundation_test.h"

namespace foundation_testing {
namespace {

// The fixture builds a canvas with one image below it and counts time in frames. The blinker under
// test finds its canvas by itself; only the target image is handed to it.
class BlinkComponentTest : public FoundationTest {
 protected:
  // A quarter of a second is exact in binary, so a one second phase is four whole frames and the
  // expected flip frames cannot drift through rounding.
  BlinkComponentTest() { runtime.SetFrameStep(0.25); }

  BlinkComponent& CreateBlinker() {
    engine::SceneObject& panel = engine::CreateObject("Panel");
    canvas = &panel.AddComponent<engine::Canvas>();
    engine::SceneObject& object = engine::CreateObject("Timer", panel.transform());
    // The object stays inactive until the target is assigned, because a component added to an
    // active object is enabled at once, here before it would have anything to blink.
    object.SetActive(false);
    target = &object.AddComponent<engine::Image>();
    auto& blinker = object.AddComponent<BlinkComponent>();
    blinker.target = *target;
    object.SetActive(true);
    return blinker;
  }

  // The frames (counted from 1) in which the target changed.
  std::vector<int> FlipsOver(int frames) {
    std::vector<int> flips;
    // The state is read before the first step so that a flip in frame 1 would be listed too.
    bool shown = target->enabled();
    for (int frame = 1; frame <= frames; ++frame) {
      runtime.Step();
      if (target->enabled() != shown) flips.push_back(frame);
      shown = target->enabled();
    }
    return flips;
  }

  engine::Canvas* canvas = nullptr;
  engine::Image* target = nullptr;
};

TEST_F(BlinkComponentTest, EachPhaseLastsTheOnTimeAndOneFrame) {
  BlinkComponent& blinker = CreateBlinker();
  EXPECT_EQ(blinker.parentCanvas.get(), canvas);
  runtime.Step();
  blinker.Enable();
  // One second is four frames, then one more frame per phase.
  EXPECT_EQ(FlipsOver(16), (std::vector<int>{5, 10, 15}));
  // Three flips leave the target opposite to how it started. If it started shown, it is hidden by
  // now, so the check right after this call proves that Disable shows it at once, without waiting
  // for a frame.
  blinker.Disable();
  EXPECT_TRUE(target->enabled());
  // A phase under way still ends with its flip; the routine then leaves the target on and ends.
  runtime.StepFrames(12);
  EXPECT_TRUE(target->enabled());
  EXPECT_TRUE(FlipsOver(12).empty());
}

TEST_F(BlinkComponentTest, EnablingTwiceRunsOneBlinkingRoutine) {
  BlinkComponent& blinker = CreateBlinker();
  runtime.Step();
  blinker.Enable();
  runtime.Step();
  blinker.Enable();
  // One frame of the first phase had passed before the second Enable, so the flips at 5, 10 and 15
  // come one frame earlier. A restart would give 5, 10, 15 again, and a second routine would add
  // flips of its own.
  EXPECT_EQ(FlipsOver(15), (std::vector<int>{4, 9, 14}));
}

TEST_F(BlinkComponentTest, ADisabledCanvasHoldsTheTargetAsItIs) {
  BlinkComponent& blinker = CreateBlinker();
  canvas->SetEnabled(false);
  blinker.Enable();
  EXPECT_TRUE(FlipsOver(12).empty());
  canvas->SetEnabled(true);
  // The full five frames run from the moment the canvas is back. Had the on time been counted
  // while the canvas was off, the flip would come sooner.
  EXPECT_EQ(FlipsOver(5), std::vector<int>{5});
}

TEST_F(BlinkComponentTest, WithoutACanvasItLogsAndHidesItsObject) {
  engine::SceneObject& object = engine::CreateObject("Loose");
  object.AddComponent<BlinkComponent>();
  EXPECT_FALSE(object.activeSelf());
  EXPECT_TRUE(log.HasLine(engine::LogLevel::Info, "No parent canvas assigned to Blink Component"));
}

TEST_F(FoundationTest, TheVersionShowsTheApplicationsVersionOrTheGroupedOverrideWithItsMark) {
  engine::Services::Configure({.applicationVersion = "2.4.1"});
  auto& display = engine::CreateObject("Version").AddComponent<DisplayAppVersion>();
  const struct {
    bool isAlpha;
    bool isBeta;
    bool overrideVersion;
    std::int32_t versionOverride;
    const char* shown;
  } cases[] = {
      {true, false, false, 100000001, "2.4.1ɑ"},
      {true, true, false, 100000001, "2.4.1ᵦ"},
      {false, false, false, 100000001, "2.4.1"},
      {true, false, true, 100000001, "1.00.000.001ɑ"},
      {false, true, true, 123456789, "1.23.456.789ᵦ"},
      {false, false, true, 2147483647, "2.14.748.364"},
      {false, false, true, 12345, "12345"},
      {true, false, true, -1, "-1ɑ"},
  };
  for (const auto& c : cases) {
    display.isAlpha = c.isAlpha;
    display.isBeta = c.isBeta;
    display.overrideAppVersion = c.overrideVersion;
    display.versionOverride = c.versionOverride;
    EXPECT_EQ(display.VersionString(), c.shown);
  }
}

TEST_F(FoundationTest, TheVersionLabelIsWrittenEveryFrame) {
  engine::Services::Configure({.applicationVersion = "1.0.0"});
  engine::SceneObject& object = engine::CreateObject("Version");
  auto& text = object.AddComponent<engine::Text>();
  object.AddComponent<DisplayAppVersion>();
  runtime.Step();
  EXPECT_EQ(text.text, "v1.0.0ɑ");
  // Emptying the label between two frames tells a write in each frame from a single write at the
  // start. The alpha mark appears without any setting, so it is on by default.
  text.text.clear();
  runtime.Step();
  EXPECT_EQ(text.text, "v1.0.0ɑ");
}

TEST_F(FoundationTest, TheTimePlayedLabelKeepsItsText) {
  engine::SceneObject& object = engine::CreateObject("TimePlayed");
  auto& label = object.AddComponent<engine::RichTextLabel>();
  label.text = "--:--";
  // The component picks up the label of its own object as it is added, yet thirty frames later the
  // label's text is unchanged.
  EXPECT_EQ(object.AddComponent<DisplayTimePlayed>().timePlayedValue.get(), &label);
  runtime.StepFrames(30);
  EXPECT_EQ(label.text, "--:--");
}

TEST_F(FoundationTest, ARichTextLabelCyclesThroughItsGradientUntilOneStepCoversTwoCycles) {
  runtime.SetFrameStep(0.25);
  engine::SceneObject& object = engine::CreateObject("Jackpot");
  auto& label = object.AddComponent<engine::RichTextLabel>();
  auto& cycle = object.AddComponent<FadeCycleRichText>();
  cycle.colorCycle = engine::Gradient({{engine::Color(0, 0, 0), 0.0f}, {engine::Color(1, 1, 1), 1.0f}}, {});
  std::vector<float> reds;
  for (int frame = 0; frame < 12; ++frame) {
    runtime.Step();
    reds.push_back(label.color.r);
  }
  // The first frame still shows the label's own white, and the cycle starts at 0 in the second. At
  // the end colour the next cycle has already begun, so 0.25 follows 1 and 0 is not shown again.
  EXPECT_EQ(reds, (std::vector<float>{1, 0, 0.25f, 0.5f, 0.75f, 1, 0.25f, 0.5f, 0.75f, 1, 0.25f, 0.5f}));
  // From 0.5, a frame of 2.5 seconds carries the one second cycle past two full lengths, which
  // ends the routine. Blue has no red or green, so a cycle still running would overwrite it within
  // the next frames.
  runtime.SetFrameStep(2.5);
  runtime.Step();
  runtime.SetFrameStep(0.25);
  label.color = engine::Color(0, 0, 1);
  runtime.StepFrames(4);
  EXPECT_EQ(label.color, engine::Color(0, 0, 1));
}

}  // namespace
}  // namespace foundation_testing
