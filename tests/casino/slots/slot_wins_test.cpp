/*
 * Plays fixed results on small slot machines and checks how the wins are shown: order, timing,
 * pausing, boxes and payline renderers. The base fixture listens to the static Slot events and
 * writes them down as short strings, and Playing brings a machine to the state where wins are
 * showing. From there StepSeconds moves the runtime on frame by frame and the tests read what was
 * written down. The box tests build on the same fixture with a five-reel machine.
 */
#include "casino/slots/slot_wins.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "casino/slots/slot_credits.h"
#include "casino/slots/slot_lines.h"
#include "casino/slots/slot_symbol.h"
#include "engine/core/time.h"
#include "engine/fx/line_renderer.h"
#include "tests/casino/slots/slot_test.h"

namespace slot_testing {
namespace {

using ::testing::ElementsAre;

// Left unscoped so that the names convert to int in the grids; a plain 0 in a grid is therefore a
// Cherry.
enum Symbol { Cherry, Bell, Bar, Seven };

class SlotWinsTest : public SlotTest {
 protected:
  SlotWinsTest() {
    Slot::OnLineWinDisplayed.Add([this](const SlotWinDataPtr& win, bool firstLoop) {
      events.push_back("shown " + std::to_string(win->lineNumber) + (firstLoop ? " first" : " again"));
      times.push_back(engine::Time::time());
    });
    Slot::OnBeginDelayBetweenLineWinDisplayed.Add([this](const SlotWinDataPtr& win) {
      events.push_back("delay " + std::to_string(win->lineNumber));
      times.push_back(engine::Time::time());
    });
    // A cycle adds no time, so times[i] belongs to events[i] only up to the first cycle.
    Slot::OnWinDisplayedCycle.Add([this](int count) { events.push_back("cycle " + std::to_string(count)); });
  }

  // ThreeReels with a second line through the middle of the window, paying three bars.
  static SlotMachineBuilder TwoLines() {
    SlotMachineBuilder builder = ThreeReels();
    // The pays are listed by number of matches, so {0, 0, 10} pays for three bars and nothing for
    // one or two.
    builder.Line({2, 2, 2}).Set("Bars", SetsType::normal, {Bar}, {0, 0, 10});
    return builder;
  }

  // The number of lines is set before the spin so that the landed grid is judged with it. The
  // checks are EXPECT because ASSERT cannot be used in a function that returns a value.
  Slot& Playing(const SlotMachineBuilder& builder, const SlotGrid& grid, int lines) {
    Slot& slot = Create(builder);
    slot.refs.credits->linesPlayed = lines;
    slot.spinWithResult(grid);
    EXPECT_TRUE(LandWithin(slot, 5.0));
    EXPECT_EQ(slot.state, SlotState::playingwins);
    return slot;
  }

  // Runs whole frames until their sum reaches the time asked for, so it can overshoot by part of a
  // frame.
  void StepSeconds(double seconds) {
    for (double waited = 0.0; waited < seconds; waited += runtime.frameStep()) runtime.Step();
  }

  std::vector<std::string> events;
  std::vector<float> times;
};

TEST_F(SlotWinsTest, TwoWinsTakeTurnsAndLoopWithFirstLoopCleared) {
  Slot& slot = Playing(TwoLines(), {{Seven, Bar, 0}, {Seven, Bar, 0}, {Seven, Bar, 0}}, 2);
  // Two wins of 2 s with 0.25 s after each take about 4.5 s, so the sixth event may already be
  // there. Hence the lower bound on the size and the comparison of the first five alone.
  StepSeconds(5.0);
  ASSERT_GE(events.size(), 5u);
  EXPECT_THAT(std::vector<std::string>(events.begin(), events.begin() + 5),
              ElementsAre("shown 0 first", "delay 0", "shown 1 first", "delay 1", "cycle 1"));
  // Waits end on a frame, not at an exact moment, so the upper bounds allow three frames more than
  // the nominal time.
  const double frame = runtime.frameStep();
  EXPECT_GT(times[1] - times[0], 2.0f);
  EXPECT_LE(times[1] - times[0], 2.0 + 3 * frame);
  EXPECT_GT(times[2] - times[1], 0.25f);
  EXPECT_LE(times[2] - times[1], 0.25 + 3 * frame);
  EXPECT_GT(times[3] - times[2], 2.0f);
  StepSeconds(0.4);
  ASSERT_GE(events.size(), 6u);
  EXPECT_EQ(events[5], "shown 0 again");
  EXPECT_TRUE(slot.refs.wins->cycled);
}

TEST_F(SlotWinsTest, OneWinCountsEveryLoop) {
  Playing(ThreeReels(), {{Seven, 0, 0}, {Seven, 0, 0}, {Seven, 0, 0}}, 1);
  // That is 7.4 s. Three loops of 2.25 s take a little over 6.75 s, so the fourth showing has
  // begun, and its delay is not due before 8.75 s.
  StepSeconds(3 * 2.3 + 0.5);
  EXPECT_THAT(events, ElementsAre("shown 0 first", "delay 0", "cycle 1", "shown 0 again", "delay 0", "cycle 2",
                                  "shown 0 again", "delay 0", "cycle 3", "shown 0 again"));
}

TEST_F(SlotWinsTest, APauseLetsTheWinEndThenHoldsUntilResumed) {
  Slot& slot = Playing(TwoLines(), {{Seven, Bar, 0}, {Seven, Bar, 0}, {Seven, Bar, 0}}, 2);
  runtime.Step();
  slot.refs.wins->pauseWins();
  // Without the pause the second win would appear after about 2.25 s, so 6 s is ample to show that
  // it is held back.
  StepSeconds(6.0);
  EXPECT_THAT(events, ElementsAre("shown 0 first", "delay 0"));
  EXPECT_EQ(slot.refs.wins->playingstate, PlayingWinsState::suspended);
  slot.refs.wins->resumeWins();
  StepSeconds(0.4);
  EXPECT_THAT(events, ElementsAre("shown 0 first", "delay 0", "shown 1 first"));
}

// Five reels with a box template for sevens and stars and a line box.
class SlotWinBoxesTest : public SlotWinsTest {
 protected:
  static engine::Ref<engine::SceneObject> Box(const std::string& name) {
    return engine::CreateTemplate(name, [](engine::SceneObject&) {});
  }
  // Of five rows with an indent of 1, rows 1 to 3 form the window, so the line runs along the
  // window's first row. Four bells are the fewest that pay.
  static SlotMachineBuilder FiveReels(bool usePool) {
    SlotMachineBuilder builder("Slot");
    builder.Reels(5, 5, 1);
    for (const char* name : {"Cherry", "Bell", "Bar", "Seven"}) builder.SpriteSymbol(name, {1.0f, 1.0f});
    builder.Line({1, 1, 1, 1, 1}).Bet(1).Set("Sevens", SetsType::normal, {Seven}, {0, 0, 20, 40, 80});
    builder.Set("Bells", SetsType::scatter, {Bell}, {0, 0, 0, 10, 20});
    builder.Configure([usePool](SlotConfig& config) {
      config.usePool = usePool;
      // The list is indexed by symbol: Bell is 1 and Seven is 3, while Cherry and Bar have no box.
      config.winboxPrefabs = {{}, Box("BellBox"), {}, Box("SevenBox")};
      config.lineboxPrefab = Box("LineBox");
    });
    return builder;
  }
};

TEST_F(SlotWinBoxesTest, ALineWinBoxesItsMatchesAndLinesTheOtherReels) {
  for (const bool usePool : {true, false}) {
    SCOPED_TRACE(usePool ? "pooled" : "copied");
    Slot& slot = Playing(FiveReels(usePool), {{Seven, 0, 0}, {Seven, 0, 0}, {Seven, 0, 0}, {0, 0, 0}, {Bar, 0, 0}}, 1);
    runtime.Step();
    SlotWins& wins = *slot.refs.wins;
    ASSERT_EQ(wins.winboxes.size(), 3u);
    ASSERT_EQ(wins.lineboxes.size(), 2u);
    // A box hangs under the symbol it marks. Index 1 is the first window row, since index 0 lies
    // in the indent.
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(wins.winboxes[k]->transform().parent()->sceneObject().GetComponent<SlotSymbol>()->symbolIndex, Seven);
      EXPECT_EQ(&wins.winboxes[k]->transform().parent()->sceneObject(),
                slot.reels[static_cast<int>(k)]->symbols[1].get());
    }
    for (std::size_t k = 0; k < 2; ++k) {
      EXPECT_EQ(&wins.lineboxes[k]->transform().parent()->sceneObject(),
                slot.reels[static_cast<int>(k + 3)]->symbols[1].get());
    }
    // At 2.1 s the 2 s showing is over and the next, due after 2.25 s, has not begun, so both
    // lists should be empty.
    StepSeconds(2.1);
    EXPECT_TRUE(wins.winboxes.empty());
    EXPECT_TRUE(wins.lineboxes.empty());
    // The machine is removed and the events cleared so that the second pass does not meet the
    // remains of the first.
    engine::Destroy(engine::Ref<engine::SceneObject>(slot.sceneObject()));
    runtime.Step();
    events.clear();
  }
}

TEST_F(SlotWinBoxesTest, FourScatterHitsGetFourBoxesAndNoLineBox) {
  // The bells lie on reels 0, 1, 3 and 4 in different rows, and the line itself shows no sevens,
  // so the scatter is the one win.
  Slot& slot = Playing(FiveReels(true), {{Bell, 0, 0}, {0, Bell, 0}, {0, 0, 0}, {0, 0, Bell}, {Bell, 0, 0}}, 1);
  runtime.Step();
  EXPECT_EQ(slot.refs.wins->winboxes.size(), 4u);
  EXPECT_TRUE(slot.refs.wins->lineboxes.empty());
}

TEST_F(SlotWinsTest, PaylinesHaveTwoOrFourRenderersAndShowTheLinesPlayed) {
  for (const float stroke : {0.0f, 0.075f}) {
    SlotMachineBuilder builder = ThreeReels();
    // Nine lines join the one that ThreeReels is expected to bring, which makes the ten checked
    // below.
    for (int n = 1; n < 10; ++n) builder.Line({1 + n % 3, 1, 1});
    const engine::Ref<engine::SceneObject> made = builder.BuildTemplate();
    // Set on the template before it is instantiated, so the width is there when the machine builds
    // its renderers.
    made->GetComponent<SlotLines>()->strokeWidth = stroke;
    Slot& slot = *engine::Instantiate(made).GetComponent<Slot>();
    runtime.Step();
    SlotLines& lines = *slot.refs.lines;
    ASSERT_EQ(lines.lineRenderers.size(), 10u);
    for (const auto& holder : lines.lineRenderers) {
      EXPECT_EQ(holder->GetComponentsInChildren<engine::LineRenderer>(true).size(), stroke > 0 ? 4u : 2u);
      EXPECT_FALSE(holder->activeSelf());
    }
    const auto renderers = lines.lineRenderers[0]->GetComponentsInChildren<engine::LineRenderer>(true);
    // Three reels and one point beyond either end make five; the first lies one symbol width left
    // of reel 0.
    EXPECT_EQ(renderers[0]->positionCount(), 5);
    EXPECT_EQ(renderers[0]->startWidth, 0.1f);
    const float left = slot.reels[0]->transform().position().x - slot.reels[0]->symbolWidth;
    EXPECT_FLOAT_EQ(renderers[0]->GetPosition(0).x, left);
    EXPECT_FLOAT_EQ(renderers.back()->GetPosition(4).x, left) << "the last renderers run backwards";
    lines.displayLines(3);
    for (std::size_t n = 0; n < 10; ++n) EXPECT_EQ(lines.lineRenderers[n]->activeSelf(), n < 3) << n;
    slot.spin();
    for (const auto& holder : lines.lineRenderers) EXPECT_FALSE(holder->activeSelf());
    engine::Destroy(engine::Ref<engine::SceneObject>(slot.sceneObject()));
    runtime.Step();
  }
}

}  // namespace
}  // namespace slot_testing
