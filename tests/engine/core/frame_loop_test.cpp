/*
 * Checks the order of the phases in a frame, the clocks that drive them and the application-wide
 * events. The tests set a fixed frame length and step the runtime by hand, so times and step
 * counts come out the same on each run. A module and the components write into one journal, which
 * puts engine phases and component hooks in a single sequence. Clock tests instead collect the
 * deltas read inside the hooks and compare them with the configured steps.
 */
#include "tests/engine/core/core_test.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Writes the module hooks it receives into a journal.
class JournalModule : public RuntimeModule {
 public:
  void OnFixedStep() override { Write("OnFixedStep"); }
  void OnInputSnapshot() override { Write("OnInputSnapshot"); }
  void OnBeforeUpdate() override { Write("OnBeforeUpdate"); }
  void OnNavigation() override { Write("OnNavigation"); }
  void OnAnimation() override { Write("OnAnimation"); }
  void OnRender() override { Write("OnRender"); }
  void OnUiEvents() override { Write("OnUiEvents"); }
  void OnEndOfFrame() override { Write("OnEndOfFrame"); }
  void OnComponentDestroyed(Component& component) override { Write("destroyed " + component.name()); }

  // The runtime creates the module without arguments, so a test sets this afterwards; hooks that
  // arrive while it is null are dropped.
  Journal* journal = nullptr;

 private:
  void Write(const std::string& entry) {
    if (journal) journal->push_back(entry);
  }
};

// Reads the clock from inside the fixed step and the frame.
class ClockReader : public Behaviour {
  ENGINE_COMPONENT(ClockReader)

 public:
  // The same clock call is made in both hooks: here it must give the fixed step, in Update the
  // scaled frame length.
  void FixedUpdate() override { fixedDeltas.push_back(Time::deltaTime()); }
  void Update() override { frameDeltas.push_back(Time::deltaTime()); }
  std::vector<float> fixedDeltas;
  std::vector<float> frameDeltas;
};

class FrameLoopTest : public CoreTest {};

// The coroutine keeps only a reference, so the journal must live until the routine has ended.
Routine Phases(Journal& journal) {
  co_await NextFrame();
  journal.push_back("routine");
  co_await EndOfFrame();
  journal.push_back("end-of-frame wait");
}

TEST_F(FrameLoopTest, PhasesRunInTheirOrder) {
  runtime.Module<JournalModule>().journal = &journal;
  EXPECT_EQ(&runtime.Module<JournalModule>(), runtime.FindModule<JournalModule>());
  // With the frame as long as a fixed step, the frame holds exactly one OnFixedStep.
  runtime.SetFrameStep(Time::fixedDeltaTime());
  auto& recorder = CreateObject("Actor").AddComponent<Recorder>(journal, "a");
  recorder.StartRoutine(Phases(journal));
  // Asked for before the frame, yet the component still starts, updates and finishes its routine;
  // its teardown comes after OnEndOfFrame.
  Destroy(recorder);
  Take();
  runtime.Step();
  EXPECT_THAT(Take(),
              ElementsAre("a.Start", "OnFixedStep", "OnInputSnapshot", "OnBeforeUpdate", "a.Update", "routine",
                          "OnNavigation", "OnAnimation", "a.LateUpdate", "OnRender", "OnUiEvents", "end-of-frame wait",
                          "OnEndOfFrame", "a.OnDisable", "a.OnDestroy", "destroyed Actor"));
}

TEST_F(FrameLoopTest, FixedStepsFollowGameTimeWithBoundedCatchUp) {
  struct Case {
    double frameStep;
    float fixedStep;
    float timeScale;
    int frames;
    std::size_t fixedSteps;
  };
  // The step count is frames times frame length times scale, divided by the fixed step: 4 frames
  // of 0.05 make 0.2 seconds, or 10 steps of 0.02, and at half scale 10 frames of 0.02 make 0.1
  // seconds, or 5. A scale or a fixed step of 0 gives none. In the last row a third of a second
  // holds 16 whole steps.
  const Case cases[] = {
      {0.02, 0.02f, 1.0f, 10, 10}, {0.05, 0.02f, 1.0f, 4, 10}, {1.0 / 60, 0.02f, 1.0f, 60, 50},
      {0.02, 0.02f, 0.5f, 10, 5},  {0.02, 0.02f, 0.0f, 10, 0}, {0.02, 0.0f, 1.0f, 10, 0},
      {2.0, 0.02f, 1.0f, 1, 16},  // at most a third of a second turns into fixed steps per frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("frame {} fixed {} scale {}", c.frameStep, c.fixedStep, c.timeScale));
    // Time left over from one case would shift the step count of the next, so each starts in a new
    // runtime and applies its settings after the restart.
    RestartRuntime();
    runtime.SetFrameStep(c.frameStep);
    Time::SetFixedDeltaTime(c.fixedStep);
    Time::SetTimeScale(c.timeScale);
    auto& reader = CreateObject("Reader").AddComponent<ClockReader>();
    runtime.StepFrames(c.frames);
    EXPECT_EQ(reader.fixedDeltas.size(), c.fixedSteps);
    for (float delta : reader.fixedDeltas) EXPECT_EQ(delta, c.fixedStep) << "a fixed step reads its own length";
    // The limit on catch-up doesn't shorten the frame itself: the 2 second case still reads a
    // delta of 2.
    for (float delta : reader.frameDeltas) EXPECT_FLOAT_EQ(delta, static_cast<float>(c.frameStep) * c.timeScale);
  }
}

TEST_F(FrameLoopTest, AdvanceSecondsStepsWholeFramesAndThenTheRest) {
  runtime.SetFrameStep(0.25);
  auto& reader = CreateObject("Reader").AddComponent<ClockReader>();
  // Two frames of 0.25 leave 0.1 for a shorter third one.
  runtime.AdvanceSeconds(0.6);
  EXPECT_THAT(reader.frameDeltas, ElementsAre(0.25f, 0.25f, ::testing::FloatEq(0.1f)));
  EXPECT_EQ(Time::frameCount(), 3);
  Time::SetTimeScale(0.0f);
  // Scaled time stays at 0.6 while the unscaled and real clocks gain the full second.
  runtime.AdvanceSeconds(1.0);
  EXPECT_FLOAT_EQ(Time::time(), 0.6f);
  EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.6f);
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.6f);
}

TEST_F(FrameLoopTest, TheWallClockReadsTheSetTimePlusTheRealTimeSince) {
  runtime.SetFrameStep(0.5);
  runtime.SetWallClock(DateTime(2024, 2, 29, 23, 59, 59));
  // The wall clock must not follow the time scale: three frames of 0.5 carry it 1.5 seconds on,
  // from the last second of a leap day to half a second into March.
  Time::SetTimeScale(0.0f);
  runtime.StepFrames(3);
  EXPECT_EQ(WallClock::Now(), DateTime(2024, 3, 1, 0, 0, 0).AddMilliseconds(500));
}

// The frame passes skip kinds that keep the empty base hooks, so overrides that sit in a base
// class of the kind, or that the kind made private, must still be found.
class LateCounter : public Behaviour {
 public:
  void LateUpdate() override { ++lateUpdates; }
  int lateUpdates = 0;
};
class InheritsLateUpdate : public LateCounter {
  ENGINE_COMPONENT(InheritsLateUpdate)
};
class PrivateUpdate : public Behaviour {
  ENGINE_COMPONENT(PrivateUpdate)

 public:
  int updates = 0;

 private:
  void Update() override { ++updates; }
};

TEST_F(FrameLoopTest, HooksOverriddenInABaseOrMadePrivateStillRun) {
  SceneObject& actor = CreateObject("Actor");
  auto& inherited = actor.AddComponent<InheritsLateUpdate>();
  auto& hidden = actor.AddComponent<PrivateUpdate>();
  runtime.Step();
  runtime.Step();
  EXPECT_EQ(inherited.lateUpdates, 2);
  EXPECT_EQ(hidden.updates, 2);
  // The copy takes over the counters as they stand at 2, so one more frame brings its own to 3.
  SceneObject& copy = Instantiate(actor);
  runtime.Step();
  EXPECT_EQ(copy.GetComponent<InheritsLateUpdate>()->lateUpdates, 3);
  EXPECT_EQ(copy.GetComponent<PrivateUpdate>()->updates, 3);
}

class AppWatcher : public Behaviour {
  ENGINE_COMPONENT(AppWatcher)

 public:
  explicit AppWatcher(Journal& journal) : journal_(&journal) {}
  void OnApplicationFocus(bool focused) override { journal_->push_back(focused ? "focus" : "blur"); }
  void OnApplicationPause(bool paused) override { journal_->push_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { journal_->push_back("quit"); }
  void OnDestroy() override { journal_->push_back("destroy"); }

 private:
  Journal* journal_;
};

TEST_F(FrameLoopTest, FocusPauseAndQuitReachActiveObjects) {
  CreateObject("Active").AddComponent<AppWatcher>(journal);
  SceneObject& inactive = CreateObject("Inactive");
  // Set before the component is added, so that watcher never awakes and doesn't even write
  // "destroy" at the quit.
  inactive.SetActive(false);
  inactive.AddComponent<AppWatcher>(journal);
  runtime.SetApplicationFocus(false);
  runtime.SetApplicationPause(true);
  EXPECT_FALSE(Application::isFocused());
  // Only asks for the quit. The next step carries it out, telling the components first and
  // destroying them after that.
  Application::Quit();
  EXPECT_FALSE(runtime.hasQuit());
  runtime.Step();
  EXPECT_TRUE(runtime.hasQuit());
  EXPECT_THAT(journal, ElementsAre("blur", "pause", "quit", "destroy"));
  const int frames = Time::frameCount();
  runtime.Step();
  EXPECT_EQ(Time::frameCount(), frames) << "a quit runtime steps no more";
}

TEST_F(FrameLoopTest, TheMobilePlatformFlagIsOffUntilSetAndInEachNewRuntime) {
  EXPECT_FALSE(Application::isMobilePlatform());
  Application::SetMobilePlatform(true);
  EXPECT_TRUE(Application::isMobilePlatform());
  // The flag is reached through static calls but belongs to the runtime, so a new one starts with
  // it off.
  RestartRuntime();
  EXPECT_FALSE(Application::isMobilePlatform());
}

}  // namespace
}  // namespace engine::testing
