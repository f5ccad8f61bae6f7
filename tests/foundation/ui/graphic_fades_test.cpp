// The colour fades of graphics: FadeGraphicColor and GraphicColorTransition.
#include <vector>

#include "engine/ui/image.h"
#include "foundation/ui/fade_graphic_color.h"
#include "foundation/ui/graphic_color_transition.h"
#include "tests/foundation/foundation_test.h"

namespace foundation_testing {
namespace {

// Black at 0 to white at 1, fully opaque to fully transparent.
engine::Gradient BlackToClearWhite() {
  // Red equals the position on the gradient and alpha is 1 minus it, so a series of reds can be
  // read directly as the progress of a fade.
  return engine::Gradient({{engine::Color(0, 0, 0), 0.0f}, {engine::Color(1, 1, 1), 1.0f}},
                          {{1.0f, 0.0f}, {0.0f, 1.0f}});
}

class GraphicFadesTest : public FoundationTest {
 protected:
  // Fades of one second take four frames, and quarters are exact, so the series can be compared
  // without a tolerance.
  GraphicFadesTest() { runtime.SetFrameStep(0.25); }

  std::vector<float> RedOverFrames(const engine::Image& image, int frames) {
    std::vector<float> reds;
    for (int frame = 0; frame < frames; ++frame) {
      runtime.Step();
      reds.push_back(image.color.r);
    }
    return reds;
  }
};

TEST_F(GraphicFadesTest, AGraphicFadesOnRealOrGameTimeAndEndsWithoutTheEndColour) {
  // The game stays paused for both passes, so the clock setting alone decides whether the fade
  // moves.
  engine::Time::SetTimeScale(0.0f);
  for (const bool realTime : {true, false}) {
    SCOPED_TRACE(realTime);
    engine::SceneObject& object = engine::CreateObject("Flash");
    object.SetActive(false);
    auto& image = object.AddComponent<engine::Image>();
    auto& fade = object.AddComponent<FadeGraphicColor>();
    fade.colorOverTime = BlackToClearWhite();
    fade.useUnscaledTime = realTime;
    int completed = 0;
    fade.onFadeComplete.Bind([&completed] { ++completed; });
    object.SetActive(true);
    const std::vector<float> reds = RedOverFrames(image, 7);
    if (realTime) {
      // The start, the frame of the (zero) delay, then a quarter per frame; 1 itself is never shown.
      EXPECT_EQ(reds, (std::vector<float>{1.0f, 0.0f, 0.25f, 0.5f, 0.75f, 0.75f, 0.75f}));
      EXPECT_EQ(completed, 1);
    } else {
      // The first value is the image's own white, before the fade writes. The start and the zero
      // delay pass even in a paused game; after that, game time stands still and the fade stays at
      // position 0 without completing.
      EXPECT_EQ(reds, (std::vector<float>{1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}));
      EXPECT_EQ(completed, 0);
    }
  }
}

TEST_F(GraphicFadesTest, AnAlphaOnlyFadeKeepsTheGraphicsOwnColour) {
  engine::SceneObject& object = engine::CreateObject("Flash");
  object.SetActive(false);
  auto& image = object.AddComponent<engine::Image>();
  image.color = engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
  auto& fade = object.AddComponent<FadeGraphicColor>();
  fade.colorOverTime = BlackToClearWhite();
  fade.alphaOnly = true;
  object.SetActive(true);
  // Halfway along the gradient the alpha is 0.5, and the gradient's grey is ignored in favour of
  // the image's own colour.
  EXPECT_EQ(fade.Evaluate(0.5f, 1.0f), engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
  // Four frames are the start, the delay, 0.25 and 0.5, so the image shows the same colour as the
  // direct evaluation at 0.5.
  runtime.StepFrames(4);
  EXPECT_EQ(image.color, engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
}

class GraphicColorTransitionTest : public GraphicFadesTest {
 protected:
  // Added to a live hierarchy, as a scene builder adds it: its graphics are collected at once
  // and its settings are in place before its first frame.
  GraphicColorTransition& CreateTransition(const std::function<void(GraphicColorTransition&)>& configure = {}) {
    engine::SceneObject& object = engine::CreateObject("Glow");
    own = &object.AddComponent<engine::Image>();
    child = &engine::CreateObject("Child", object.transform()).AddComponent<engine::Image>();
    auto& transition = object.AddComponent<GraphicColorTransition>();
    transition.colorOverTime = BlackToClearWhite();
    transition.eventTransitionComplete.Bind([this] { ++completed; });
    // Runs after the defaults above, so a test can override them, and still before the first
    // frame, in which the transition reads them.
    if (configure) configure(transition);
    return transition;
  }

  engine::Image* own = nullptr;
  engine::Image* child = nullptr;
  int completed = 0;
};

TEST_F(GraphicColorTransitionTest, ListsItsOwnGraphicTwiceAndStartsThemAtTheFirstColour) {
  engine::SceneObject& object = engine::CreateObject("Glow");
  own = &object.AddComponent<engine::Image>();
  child = &engine::CreateObject("Child", object.transform()).AddComponent<engine::Image>();
  engine::SceneObject& hidden = engine::CreateObject("Hidden", object.transform());
  hidden.AddComponent<engine::Image>();
  // Hidden before the transition is added, because the graphics are collected at that moment and
  // inactive children are left out.
  hidden.SetActive(false);
  // Blue, so that the change to the gradient's first colour can be seen. It happens as the
  // component is added, without a frame.
  own->color = engine::Color(0, 0, 1);
  const GraphicColorTransition& transition = object.AddComponent<GraphicColorTransition>();
  ASSERT_EQ(transition.graphics.size(), 3u);
  EXPECT_EQ(transition.graphics[0].get(), own);
  EXPECT_EQ(transition.graphics[1].get(), own);
  EXPECT_EQ(transition.graphics[2].get(), child);
  // A gradient without keys is opaque white.
  EXPECT_EQ(own->color, engine::Color(1, 1, 1, 1));
}

TEST_F(GraphicColorTransitionTest, LoopsOncePerSecondOfGameTimeAndStandsStillWhileThePauseLasts) {
  CreateTransition();
  // Four frames of a quarter second to the end colour, where the next cycle begins.
  EXPECT_EQ(RedOverFrames(*child, 6), (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 0.25f}));
  // The event fires in the fifth frame, when the end colour is shown. The next cycle counts from
  // there, so later cycles take four frames each and the second completion falls in frame nine.
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(RedOverFrames(*child, 4), (std::vector<float>{0.5f, 0.75f, 1.0f, 0.25f}));
  EXPECT_EQ(completed, 2);
  engine::Time::SetTimeScale(0.0f);
  EXPECT_EQ(RedOverFrames(*child, 3), (std::vector<float>{0.25f, 0.25f, 0.25f}));
  EXPECT_EQ(completed, 2);
}

TEST_F(GraphicColorTransitionTest, OnRealTimeItRunsWhileTheGameIsPaused) {
  engine::Time::SetTimeScale(0.0f);
  CreateTransition([](GraphicColorTransition& transition) { transition.useUnscaledTime = true; });
  EXPECT_EQ(RedOverFrames(*child, 6), (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 0.25f}));
  EXPECT_EQ(completed, 1);
}

TEST_F(GraphicColorTransitionTest, WithoutTheLoopItShowsTheEndColourAtOnceAndCompletesOnce) {
  std::vector<float> shownAtCompletion;
  CreateTransition([&](GraphicColorTransition& transition) {
    transition.endlessLoop = false;
    // Binding adds a handler and does not replace the one from CreateTransition: both are called
    // once. The red of 1 recorded here shows that the end colour is written before the event
    // fires.
    transition.eventTransitionComplete.Bind([&] { shownAtCompletion.push_back(child->color.r); });
  });
  EXPECT_EQ(RedOverFrames(*child, 4), (std::vector<float>{1.0f, 1.0f, 1.0f, 1.0f}));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(shownAtCompletion, std::vector<float>{1.0f});
}

TEST_F(GraphicColorTransitionTest, StopFinishesALoopOnItsNextFrameAndDestroyedGraphicsAreSkipped) {
  GraphicColorTransition& transition = CreateTransition();
  runtime.StepFrames(3);
  // The transition still lists the destroyed child. The frames that follow must pass over it
  // without logging an error, while the object's own image goes on changing.
  engine::Destroy(own->sceneObject().transform().GetChild(0).sceneObject());
  runtime.Step();
  transition.Stop();
  // Four frames have brought red to 0.75, so the next would reach 1 even without Stop. The second
  // value is the telling one: a loop still running would show 0.25.
  EXPECT_EQ(RedOverFrames(*own, 2), (std::vector<float>{1.0f, 1.0f}));
  EXPECT_EQ(completed, 1);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(GraphicColorTransitionTest, ADisableStopsItAndAnEnableStartsItOver) {
  GraphicColorTransition& transition = CreateTransition();
  runtime.StepFrames(4);
  EXPECT_EQ(child->color.r, 0.75f);
  // Disabling freezes the colour where it is. Enabling does not resume from 0.75 but begins a new
  // run at 0.
  transition.SetEnabled(false);
  runtime.StepFrames(2);
  EXPECT_EQ(child->color.r, 0.75f);
  transition.SetEnabled(true);
  EXPECT_EQ(RedOverFrames(*child, 2), (std::vector<float>{0.0f, 0.25f}));
}

TEST_F(GraphicColorTransitionTest, WithoutGraphicsItNeverStarts) {
  engine::SceneObject& object = engine::CreateObject("Empty");
  auto& transition = object.AddComponent<GraphicColorTransition>();
  transition.eventTransitionComplete.Bind([this] { ++completed; });
  EXPECT_FALSE(transition.hasGraphics);
  // Ten frames are 2.5 seconds, long enough for two completions if the loop were running.
  runtime.StepFrames(10);
  EXPECT_EQ(completed, 0);
}

}  // namespace
}  // namespace foundation_testing
