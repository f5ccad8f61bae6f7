/*
 * Drives a SceneLoader through scene events and direct calls, then checks the active scene, the
 * loading screen's opacity and the reports raised. A shown load fades the screen in before the
 * scene changes, while a silent one leaves the screen alone; both clear isLoading when they end.
 * One load runs at a time, so the cases step frames until it has finished before asking for
 * another. They also step once after creating a loader, since its start hides the screen.
 */
#include "foundation/scenes/scene_loader.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "foundation/scenes/scene_events.h"
#include "tests/foundation/foundation_test.h"

namespace foundation_testing {
namespace {

using KORVEX::SceneEvents;
using KORVEX::SceneLoader;

// Build list: 0 Splash, 1 MainMenu, 2 Login, 3 Game, each holding one object of its own name.
class SceneLoaderTest : public FoundationTest {
 protected:
  SceneLoaderTest() {
    for (const char* name : {"Splash", "MainMenu", "Login", "Game"}) {
      engine::SceneManager::AddToBuildList(name, [name](engine::Scene& scene) { scene.CreateObject(name); });
    }
    // These counters follow the shared scene events, while succeeded and failedEvents follow the
    // loader's own bound events, so the two ways of reporting are checked apart.
    SceneEvents::sceneLoadStarted.Add([this] { ++started; });
    SceneEvents::showLoadingScreen.Add([this] { ++shown; });
    SceneEvents::sceneLoadComplete.Add([this] { ++completed; });
    SceneEvents::sceneLoadFail.Add([this] { ++failed; });
  }

  // A loader with a loading screen (canvas and canvas group) and a progress bar under it.
  SceneLoader& CreateLoader(const std::string& name = "SceneLoader", float fadeTime = 0.25f,
                            bool loadMainMenuOnStart = false) {
    engine::SceneObject& object = engine::CreateObject(name);
    // Held inactive until the references, curves and flags are set, because activation can make
    // this loader the current instance and its start may request the main menu.
    object.SetActive(false);
    engine::SceneObject& screen = engine::CreateObject("LoadingScreen");
    screen.transform().SetParent(object.transform());
    auto& canvas = screen.AddComponent<engine::Canvas>();
    screen.AddComponent<engine::CanvasGroup>();
    auto& bar = screen.AddComponent<engine::Slider>();
    auto& loader = object.AddComponent<SceneLoader>();
    loader.loadingCanvas = canvas;
    loader.progressBar = bar;
    loader.fadeTime = fadeTime;
    // The curves take the fraction of the fade from 0 to 1, not seconds, so the same pair serves
    // any fadeTime: 1 s into a 2 s fade reads 0.5.
    loader.fadeInCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    loader.fadeOutCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
    loader.loadMainMenuOnStart = loadMainMenuOnStart;
    loader.eventLoadSuccess.Bind([this] { ++succeeded; });
    loader.eventLoadFail.Bind([this] { ++failedEvents; });
    object.SetActive(true);
    return loader;
  }

  static std::string ActiveSceneName() { return engine::SceneManager::GetActiveScene().name(); }
  static float Opacity(const SceneLoader& loader) { return loader.canvasGroup()->alpha; }
  // Asks the current instance, so it keeps working after another loader takes over; a loader must
  // exist when it is called.
  bool LoadFinished() { return !SceneLoader::instance()->isLoading(); }

  int started = 0;
  int shown = 0;
  int completed = 0;
  int failed = 0;
  int succeeded = 0;
  int failedEvents = 0;
};

TEST_F(SceneLoaderTest, AShownLoadFadesInFollowsTheLoadAndLeavesTheScreenShown) {
  SceneLoader& loader = CreateLoader();
  runtime.Step();
  EXPECT_EQ(Opacity(loader), 0.0f) << "hidden once started";

  SceneEvents::loadSceneByIndex.Raise(1);
  EXPECT_TRUE(loader.isLoading());
  EXPECT_EQ(started, 1);
  EXPECT_EQ(shown, 1);
  ASSERT_TRUE(StepFramesUntil([&] { return LoadFinished(); }));

  EXPECT_EQ(ActiveSceneName(), "MainMenu");
  EXPECT_TRUE(engine::Find("MainMenu"));
  EXPECT_TRUE(engine::Find("SceneLoader")) << "the loader survives the load";
  EXPECT_EQ(SceneLoader::currentSceneIndex(), 1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(succeeded, 1);
  EXPECT_EQ(Opacity(loader), 1.0f) << "nothing hides the screen but OnHideLoadingScreen";
  EXPECT_EQ(loader.progressBar->value(), 1.0f);

  loader.OnHideLoadingScreen();
  // Twice the 0.25 s fade, so the fade-out is over and the canvas is switched off as well as
  // transparent.
  runtime.AdvanceSeconds(0.5);
  EXPECT_EQ(Opacity(loader), 0.0f);
  EXPECT_FALSE(loader.loadingCanvas->enabled());
}

TEST_F(SceneLoaderTest, ALoadBegunWhileTheScreenFadesOutShowsItAgain) {
  SceneLoader& loader = CreateLoader();
  runtime.Step();
  SceneEvents::loadSceneByIndex.Raise(1);
  ASSERT_TRUE(StepFramesUntil([&] { return LoadFinished(); }));
  loader.OnHideLoadingScreen();
  runtime.StepFrames(3);
  ASSERT_LT(Opacity(loader), 1.0f) << "fading out";

  SceneEvents::loadSceneByIndex.Raise(2);
  ASSERT_TRUE(StepFramesUntil([&] { return LoadFinished(); }));
  // Longer than a whole fade: a fade-out still running beside the new load would by now have
  // lowered the opacity or disabled the canvas.
  runtime.AdvanceSeconds(0.5);
  EXPECT_EQ(ActiveSceneName(), "Login");
  EXPECT_EQ(Opacity(loader), 1.0f);
  EXPECT_TRUE(loader.loadingCanvas->enabled());
}

TEST_F(SceneLoaderTest, RequestsDuringALoadAreDroppedNotQueued) {
  SceneLoader& loader = CreateLoader();
  runtime.Step();
  SceneEvents::loadSceneByIndex.Raise(1);
  // One request arrives in the same frame as the running load's and a silent one some frames
  // later; neither may take its place.
  SceneEvents::loadSceneByIndex.Raise(2);
  runtime.StepFrames(3);
  SceneEvents::loadSceneByIndexSilent.Raise(3);
  ASSERT_TRUE(StepFramesUntil([&] { return LoadFinished(); }));
  // Thirty more frames would let a queued request start and change the scene or the counts.
  runtime.StepFrames(30);

  EXPECT_EQ(ActiveSceneName(), "MainMenu");
  EXPECT_EQ(started, 1);
  EXPECT_EQ(completed, 1);

  loader.LoadSceneByIndexSilent(2);
  ASSERT_TRUE(StepFramesUntil([&] { return LoadFinished(); }));
  EXPECT_EQ(ActiveSceneName(), "Login") << "the next request after the load is taken";
}

TEST_F(SceneLoaderTest, ASilentLoadShowsNoScreenButReportsStartAndCompletion) {
  SceneLoader& loader = CreateLoader();
  runtime.Step();
  SceneEvents::loadSceneByIndexSilent.Raise(2);
  // Completion is reported without the screen, so listeners to start and complete need not know
  // which kind of load ran.
  ASSERT_TRUE(StepFramesUntil([&] { return LoadFinished(); }));
  EXPECT_EQ(ActiveSceneName(), "Login");
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Opacity(loader), 0.0f);
}

TEST_F(SceneLoaderTest, ASecondShownLoadWhileTheScreenIsStillShownStillActivates) {
  SceneLoader& loader = CreateLoader();
  runtime.Step();
  SceneEvents::loadSceneByIndex.Raise(1);
  ASSERT_TRUE(StepFramesUntil([&] { return LoadFinished(); }));
  ASSERT_EQ(Opacity(loader), 1.0f);

  SceneEvents::loadSceneByIndex.Raise(3);
  // The 120 limits the wait, so a load stuck at its activation fails the case.
  ASSERT_TRUE(StepFramesUntil([&] { return LoadFinished(); }, 120))
      << "no fade-in runs, so nothing else starts the progress";
  EXPECT_EQ(ActiveSceneName(), "Game");
  EXPECT_EQ(completed, 2);
  // The show event is raised for the second load too, although the screen is already up.
  EXPECT_EQ(shown, 2);
}

TEST_F(SceneLoaderTest, TheFadeInRunsOnRealTimeForItsWholeLength) {
  SceneLoader& loader = CreateLoader("SceneLoader", 2.0f);
  runtime.Step();
  // At time scale zero a fade on game time would stay at opacity 0. On real time the 2 s fade
  // stands at half after 1 s, is unfinished at 1.9 s and complete at 2.1 s.
  engine::Time::SetTimeScale(0.0f);
  SceneEvents::loadSceneByIndex.Raise(1);
  runtime.AdvanceSeconds(1.0);
  EXPECT_NEAR(Opacity(loader), 0.5f, 0.02f) << "the curve at half the fade";
  EXPECT_TRUE(loader.isLoading()) << "the load waits for the fade-in";
  runtime.AdvanceSeconds(0.9);
  EXPECT_LT(Opacity(loader), 1.0f);
  EXPECT_TRUE(loader.isLoading());
  runtime.AdvanceSeconds(0.2);
  EXPECT_EQ(Opacity(loader), 1.0f);
  ASSERT_TRUE(StepFramesUntil([&] { return LoadFinished(); }));
  EXPECT_EQ(ActiveSceneName(), "MainMenu");
}

TEST_F(SceneLoaderTest, AShowRequestOutsideALoadFadesInWithoutReportingALoad) {
  SceneLoader& loader = CreateLoader();
  runtime.Step();
  // Raised from outside, the event alone brings up the screen. The loader stays free, so the load
  // requested below is accepted with the screen already shown.
  SceneEvents::showLoadingScreen.Raise();
  runtime.AdvanceSeconds(0.5);
  EXPECT_EQ(Opacity(loader), 1.0f);
  EXPECT_EQ(completed, 0);

  SceneEvents::loadSceneByIndex.Raise(2);
  ASSERT_TRUE(StepFramesUntil([&] { return LoadFinished(); }));
  EXPECT_EQ(ActiveSceneName(), "Login");
  EXPECT_EQ(completed, 1);
}

TEST_F(SceneLoaderTest, WithoutAnyProgressDisplayOrLoadingScreenTheLoadStillCompletes) {
  SceneLoader& loader = CreateLoader();
  // Cleared before the first step, so the loader's start as well as the load has to cope with both
  // references being empty.
  loader.progressBar = {};
  loader.loadingCanvas = {};
  runtime.Step();
  loader.LoadSceneByName("Game");
  ASSERT_TRUE(StepFramesUntil([&] { return LoadFinished(); }));
  EXPECT_EQ(ActiveSceneName(), "Game");
}

TEST_F(SceneLoaderTest, ALoadThatCannotStartIsReportedAndFreesTheLoader) {
  SceneLoader& loader = CreateLoader();
  runtime.Step();
  // The build list ends at index 3. No frame is stepped before the checks, so the refusal must be
  // reported and isLoading cleared within the call itself.
  SceneEvents::loadSceneByIndex.Raise(42);
  EXPECT_FALSE(loader.isLoading());
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(failedEvents, 1);
  loader.LoadSceneByName("Nowhere");
  EXPECT_EQ(failed, 2);
  EXPECT_THAT(TakeErrors(),
              ::testing::ElementsAre("Scene with build index 42 couldn't be loaded because it is not in the build list",
                                     "Scene \"Nowhere\" couldn't be loaded because it is not in the build list"));

  // A loader still marked as loading would drop this request, as it does any made during a load.
  SceneEvents::loadSceneByIndex.Raise(2);
  ASSERT_TRUE(StepFramesUntil([&] { return LoadFinished(); }));
  EXPECT_EQ(ActiveSceneName(), "Login");
}

TEST_F(SceneLoaderTest, AdditiveLoadsAddAndUnloadsRemoveOnlyLoadedScenes) {
  CreateLoader();
  runtime.Step();
  SceneEvents::loadScenenByIndexAdditiveSilent.Raise(3);
  ASSERT_TRUE(StepFramesUntil([&] { return LoadFinished(); }));
  // The scene already open plus Game; an ordinary load would have replaced the first.
  EXPECT_EQ(engine::SceneManager::sceneCount(), 2);
  EXPECT_TRUE(engine::Find("Game"));

  // MainMenu is in the build list but was not loaded, so the request passes without an error.
  SceneEvents::unloadSceneByIndex.Raise(1);
  runtime.Step();
  EXPECT_EQ(engine::SceneManager::sceneCount(), 2) << "an index that is not loaded does nothing";
  EXPECT_TRUE(TakeErrors().empty());

  SceneEvents::unloadSceneByIndex.Raise(3);
  runtime.Step();
  EXPECT_EQ(engine::SceneManager::sceneCount(), 1);
  EXPECT_FALSE(engine::Find("Game"));
}

TEST_F(SceneLoaderTest, ALaterLoaderIsDestroyedWholeUnlessTheKeptOneExpired) {
  SceneLoader& first = CreateLoader("First");
  CreateLoader("Second");
  runtime.Step();
  EXPECT_EQ(SceneLoader::instance().get(), &first);
  // The object is gone, not just its loader component, so no second loading screen stays behind.
  EXPECT_FALSE(engine::Find("Second"));

  SceneLoader::SetExpired(true);
  SceneLoader& third = CreateLoader("Third", 0.25f, true);
  // The take-over happens on activation, before a frame is stepped; the old object needs the next
  // step to disappear.
  EXPECT_EQ(SceneLoader::instance().get(), &third);
  runtime.Step();
  EXPECT_FALSE(engine::Find("First")) << "the old loader's object goes";
  // The start-up request reaches listeners through a shared event, so a First still listening
  // would have raised the count to 2.
  EXPECT_EQ(started, 1) << "only the new loader answers its own start-up request";
  ASSERT_TRUE(StepFramesUntil([&] { return LoadFinished(); }));
  EXPECT_EQ(ActiveSceneName(), "MainMenu");

  CreateLoader("Fourth");
  EXPECT_EQ(SceneLoader::instance()->name(), "Fourth") << "expiry stays on after a take-over";
}

}  // namespace
}  // namespace foundation_testing
