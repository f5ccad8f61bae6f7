/*
 * Drives start-up hooks through a test runtime and reads a shared journal to see when each one
 * ran. Scene builders and hooks append to that journal, and Take() hands back what has gathered
 * since the last call. A StartupHook counts while its object lives, so tests declare hooks as
 * locals before the first scene load.
 */
#include "tests/engine/core/core_test.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class StartupHookTest : public CoreTest {
 protected:
  void SetUp() override { AddScenes(); }

  // The build list goes with its Runtime, so a restarted one needs it again.
  void AddScenes() {
    for (const char* name : {"Menu", "Level"}) {
      // The name is captured as its own std::string, because the builder runs later, when the
      // scene loads.
      SceneManager::AddToBuildList(name, [this, name = std::string(name)](Scene& scene) {
        scene.CreateObject(name).AddComponent<Recorder>(journal, name);
      });
    }
  }
  std::function<void()> Writes(std::string entry) {
    return [this, entry] { journal.push_back(entry); };
  }
};

TEST_F(StartupHookTest, HooksRunOnceInOrderBeforeTheFirstScenesObjectsAwakeAndAgainInANewRuntime) {
  const StartupHook first("first", [this] {
    journal.push_back("first");
    // What the hook makes to outlive the load awakes at once, before the scene.
    DontDestroyOnLoad(CreateObject("Manager").AddComponent<Recorder>(journal, "Manager").sceneObject());
  });
  // Declared after "first", so its entry must also follow the Manager object that "first" creates.
  const StartupHook second("second", Writes("second"));
  runtime.Step();
  // A step with no scene load requested runs no hook.
  EXPECT_THAT(Take(), IsEmpty());

  SceneManager::LoadScene("Menu");
  runtime.Step();
  EXPECT_THAT(Take(),
              ElementsAre("first", "Manager.Awake", "Manager.OnEnable", "second", "Menu.Awake", "Menu.OnEnable"));
  SceneManager::LoadScene("Level");
  runtime.StepFrames(2);
  EXPECT_THAT(Take(), ::testing::Not(::testing::Contains("first")));

  // Both hooks are still in scope here and run again in the new runtime, while "gone" ends with
  // its block before the load and leaves no entry.
  RestartRuntime();
  { const StartupHook gone("gone", Writes("gone")); }
  AddScenes();
  SceneManager::LoadScene("Level", LoadSceneMode::Additive);
  runtime.Step();
  EXPECT_THAT(Take(),
              ElementsAre("first", "Manager.Awake", "Manager.OnEnable", "second", "Level.Awake", "Level.OnEnable"));
  EXPECT_THAT(log.Texts(LogLevel::Warning), IsEmpty());
}

TEST_F(StartupHookTest, AHookRegisteredAfterTheFirstLoadRunsAtOnceWithAWarning) {
  SceneManager::LoadScene("Menu");
  runtime.Step();
  // Drops the Menu entries so that the next Take() shows the late hook alone.
  Take();
  const StartupHook late("late", Writes("late"));
  EXPECT_THAT(Take(), ElementsAre("late"));
  EXPECT_THAT(log.Texts(LogLevel::Warning),
              ElementsAre("Start-up hook late was registered after the first scene load began; it runs now"));
  SceneManager::LoadScene("Level");
  runtime.Step();
  EXPECT_THAT(Take(), ::testing::Not(::testing::Contains("late")));
}

TEST_F(StartupHookTest, AFailingHookIsLoggedAndTheNextOneStillRuns) {
  const StartupHook failing("failing", [] { throw std::runtime_error("no disk"); });
  const StartupHook next("next", Writes("next"));
  SceneManager::LoadScene("Menu");
  runtime.Step();
  EXPECT_THAT(TakeErrors(), ElementsAre("Start-up hook failing: no disk"));
  EXPECT_THAT(Take(), ElementsAre("next", "Menu.Awake", "Menu.OnEnable"));
}

}  // namespace
}  // namespace engine::testing
