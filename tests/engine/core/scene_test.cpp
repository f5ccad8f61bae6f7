/*
 * Checks loading, unloading and switching scenes. Requests are made during a frame and carried out
 * at its end, so tests ask, step once and then look at the result. Three scenes are registered
 * with builders that put a recording component into a journal shared with the fixture, which makes
 * the order of lifecycle calls visible. Several tests hook code into the teardown to see where
 * objects go that are created or moved while a scene is being unloaded.
 */
#include "tests/engine/core/core_test.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class Awaiting : public Behaviour {
  ENGINE_COMPONENT(Awaiting)

 public:
  Routine Await(AsyncOperation operation) {
    co_await operation;
    // Stays 0 until the operation is done, and so tells waiting apart from having resumed.
    doneAtFrame = Time::frameCount();
  }
  int doneAtFrame = 0;
};

class SceneTest : public CoreTest {
 protected:
  void SetUp() override {
    // The build index follows the order of adding: Splash is 0, Menu is 1 and Level is 2.
    for (const char* name : {"Splash", "Menu", "Level"}) {
      // The builder runs after this loop has finished, so it keeps its own copy of the name.
      SceneManager::AddToBuildList(name, [this, name = std::string(name)](Scene& scene) {
        scene.CreateObject(name + " Root").AddComponent<Recorder>(journal, name);
      });
    }
  }
};

TEST_F(SceneTest, ALoadTakesEffectAtTheEndOfTheFrameAndReplacesTheLoadedScenes) {
  std::vector<std::string> loaded;
  SceneManager::sceneLoaded.Add([&](Scene scene, LoadSceneMode) { loaded.push_back(scene.name()); });
  CreateObject("Loose").AddComponent<Recorder>(journal, "loose");
  // Discards the calls made while the object was created, so the next Take covers just the frame
  // of the load.
  Take();
  ASSERT_TRUE(SceneManager::LoadScene("Menu"));
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
  runtime.Step();
  // The old scene finishes its whole frame before it is torn down, and the new one wakes after
  // that. Menu has no Start yet because that belongs to its first own frame.
  EXPECT_THAT(Take(), ElementsAre("loose.Start", "loose.Update", "loose.LateUpdate", "loose.OnDisable",
                                  "loose.OnDestroy", "Menu.Awake", "Menu.OnEnable"));
  EXPECT_THAT(loaded, ElementsAre("Menu"));
  Scene active = SceneManager::GetActiveScene();
  EXPECT_EQ(active.name(), "Menu");
  EXPECT_EQ(active.buildIndex(), 1);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_FALSE(Find("Loose"));
}

TEST_F(SceneTest, AnAsyncLoadHeldBackStopsAtNinetyPercentUntilActivated) {
  AsyncOperation load = SceneManager::LoadSceneAsync(2);
  load.SetAllowSceneActivation(false);
  EXPECT_EQ(load.progress(), 0.0f);
  // More frames do not help: progress waits at 0.9 and no object of the scene exists until
  // activation is allowed.
  runtime.StepFrames(3);
  EXPECT_FLOAT_EQ(load.progress(), 0.9f);
  EXPECT_FALSE(load.isDone());
  EXPECT_FALSE(Find("Level Root"));
  load.SetAllowSceneActivation(true);
  runtime.Step();
  EXPECT_TRUE(load.isDone());
  EXPECT_EQ(load.progress(), 1.0f);
  EXPECT_TRUE(Find("Level Root"));
}

TEST_F(SceneTest, ARoutineAwaitingALoadGoesOnInTheFrameAfterItIsDone) {
  auto& host = CreateObject("Loader").AddComponent<Awaiting>();
  // Without this the single load would destroy the host together with its waiting routine.
  DontDestroyOnLoad(host.sceneObject());
  host.StartRoutine(host.Await(SceneManager::LoadSceneAsync("Level")));
  runtime.Step();
  EXPECT_EQ(host.doneAtFrame, 0) << "the load completes after the routine phase";
  runtime.Step();
  EXPECT_EQ(host.doneAtFrame, 2);
}

TEST_F(SceneTest, AdditiveLoadsKeepTheLoadedScenesAndSingleLoadsKeepOnlyTheSurvivors) {
  SceneManager::LoadScene(0);
  runtime.Step();
  SceneObject& survivor = CreateObject("Survivor");
  DontDestroyOnLoad(survivor);
  EXPECT_EQ(survivor.scene().name(), "DontDestroyOnLoad");
  SceneManager::LoadScene(1, LoadSceneMode::Additive);
  runtime.Step();
  // The persistent scene is not counted: these two are Splash and Menu. The additive load leaves
  // Splash active.
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Splash");
  EXPECT_EQ(SceneManager::GetSceneAt(0).name(), "Splash") << "the first loaded scene is never the persistent one";
  EXPECT_TRUE(Find("Splash Root"));
  EXPECT_TRUE(Find("Survivor")) << "finds see the persistent scene";

  SceneManager::LoadScene(2);
  runtime.Step();
  EXPECT_FALSE(Find("Splash Root"));
  EXPECT_FALSE(Find("Menu Root"));
  EXPECT_TRUE(Find("Survivor"));

  // Index 0 is Level by now, so the object becomes an ordinary member of that scene and goes with
  // it at the next single load.
  SceneManager::MoveGameObjectToScene(survivor, SceneManager::GetSceneAt(0));
  SceneManager::LoadScene(0);
  runtime.Step();
  EXPECT_FALSE(Find("Survivor")) << "moving into a loaded scene ends the survival";
}

TEST_F(SceneTest, LoadingAnUnknownSceneFailsDetectably) {
  EXPECT_FALSE(SceneManager::LoadSceneAsync(9));
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  // Menu is in the build list, but unloading needs a loaded scene, so this fails too. The failed
  // operations test as false and each logs an error.
  EXPECT_FALSE(SceneManager::UnloadSceneAsync("Menu"));
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Scene with build index 9 couldn't be loaded because it is not in the build list",
                          "Scene \"Nowhere\" couldn't be loaded because it is not in the build list",
                          "Scene \"Menu\" cannot be unloaded because it is not loaded"));
}

TEST_F(SceneTest, UnloadingDestroysTheSceneObjectsAndTellsListeners) {
  SceneManager::LoadScene(1, LoadSceneMode::Additive);
  runtime.Step();
  Scene menu = SceneManager::GetSceneByName("Menu");
  std::vector<std::string> unloaded;
  SceneManager::sceneUnloaded.Add([&](Scene scene) { unloaded.push_back(scene.name()); });
  AsyncOperation unload = SceneManager::UnloadSceneAsync(1);
  ASSERT_TRUE(unload);
  // Clears the journal so that the OnDestroy found below must come from the unload.
  Take();
  runtime.Step();
  EXPECT_TRUE(unload.isDone());
  EXPECT_THAT(unloaded, ElementsAre("Menu"));
  EXPECT_FALSE(menu.isLoaded());
  EXPECT_THAT(journal, ::testing::Contains("Menu.OnDestroy"));
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneTest, NothingOfTheOldSceneLivesOnAfterASingleLoad) {
  SceneManager::LoadScene("Menu");
  runtime.Step();
  Recorder& menu = *Find("Menu Root")->GetComponent<Recorder>();
  SceneObject& holder = CreateObject("Holder");
  // Starts as a child so that the hook can detach it during the teardown, which gives the old
  // scene a root it did not have when unloading began.
  SceneObject& loose = CreateObject("Loose", holder.transform());
  loose.AddComponent<Recorder>(journal, "loose");
  // The first root's hooks leave behind a new object and a root of the scene being unloaded.
  menu.onDisable = [&](Recorder&) { loose.transform().SetParent(nullptr); };
  menu.onDestroy = [&](Recorder&) { CreateObject("Straggler").AddComponent<Recorder>(journal, "straggler"); };
  SceneManager::LoadScene("Level");
  runtime.Step();
  // Drops the calls of the load itself. What the next step records is the first full frame of the
  // new scene.
  Take();
  runtime.Step();
  // The straggler was created during the unload, before Level was built, so it comes first in each
  // phase.
  EXPECT_THAT(Take(), ElementsAre("straggler.Start", "Level.Start", "straggler.Update", "Level.Update",
                                  "straggler.LateUpdate", "Level.LateUpdate"))
      << "nothing of the old scene updates";
  Ref<SceneObject> straggler = Find("Straggler");
  ASSERT_TRUE(straggler);
  EXPECT_EQ(straggler->scene().name(), "Level") << "made while the old scene unloaded, it joins the incoming one";
  EXPECT_FALSE(Find("Loose"));
}

TEST_F(SceneTest, UnloadingTheActiveSceneSendsWhatItsHooksMakeToTheSceneThatStays) {
  SceneManager::LoadScene("Menu", LoadSceneMode::Additive);
  runtime.Step();
  Find("Menu Root")->GetComponent<Recorder>()->onDestroy = [&](Recorder&) {
    CreateObject("Straggler").AddComponent<Recorder>(journal, "straggler");
  };
  // New objects normally join the active scene. Making Menu active means that its own hook would
  // add to the scene being unloaded unless another scene takes over first.
  SceneManager::SetActiveScene(SceneManager::GetSceneByName("Menu"));
  SceneManager::UnloadSceneAsync("Menu");
  runtime.Step();
  Ref<SceneObject> straggler = Find("Straggler");
  ASSERT_TRUE(straggler);
  EXPECT_EQ(straggler->scene().name(), "Untitled");
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
}

TEST_F(SceneTest, AnUnloadWhoseHooksKeepRefillingTheSceneEndsAfterABound) {
  SceneManager::LoadScene("Menu");
  runtime.Step();
  Scene menu = SceneManager::GetActiveScene();
  // Each destroyed object leaves a successor in the same scene with the same hook, so the scene
  // would never become empty by itself.
  std::function<void(Recorder&)> refill = [&](Recorder&) {
    SceneObject& again = CreateObject("Again");
    SceneManager::MoveGameObjectToScene(again, menu);
    again.AddComponent<Recorder>(journal, "again").onDestroy = refill;
  };
  Find("Menu Root")->GetComponent<Recorder>()->onDestroy = refill;
  SceneManager::LoadScene("Level");
  runtime.Step();
  // After 16 rounds the unload gives up, logs this error and hands the remaining object to the
  // incoming scene.
  EXPECT_THAT(TakeErrors(), ElementsAre("Unloading scene \"Menu\" still left objects after 16 rounds of destroys; "
                                        "they move to \"Level\""));
  Ref<SceneObject> again = Find("Again");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->scene().name(), "Level");
}

TEST_F(SceneTest, TimeSinceLevelLoadRestartsWithEachSingleLoad) {
  runtime.SetFrameStep(0.5);
  runtime.StepFrames(2);
  SceneManager::LoadScene(0);
  runtime.Step();
  runtime.Step();
  // Two frames and the frame of the load bring the clock to 1.5 seconds, where the level time
  // restarts. The last step adds 0.5, while the total time goes on to 2.0.
  EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0.5f);
  EXPECT_FLOAT_EQ(Time::time(), 2.0f);
}

}  // namespace
}  // namespace engine::testing
