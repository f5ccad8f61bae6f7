#include "content/build_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/find.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/scenes/splash_screen.h"
#include "game/managers/game_manager.h"
#include "game/managers/ui_manager.h"
#include "game/managers/user_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/shipped_resources.h"

namespace {

class BuildListTest : public test_support::EngineTest {
 protected:
  void SetUp() override {
    engine::Resources::SetFolder(test_support::ShippedResources());
    content::RegisterBuildList();
  }

  void Load(int buildIndex) {
    ASSERT_TRUE(engine::SceneManager::LoadScene(buildIndex));
    runtime.Step();
  }
};

// Scenes are loaded from the last to the first: the splash moves on to the login by itself. The
// backend's demo screens come after the game's scenes, then the video poker and the runner.
TEST_F(BuildListTest, ScenesAreOrderedSplashLoginMainMenuGameThenTheDemoScreens) {
  ASSERT_EQ(engine::SceneManager::sceneCountInBuildSettings(), 11);
  const std::pair<int, std::string> scenes[] = {{content::kRunnerScene, "Runner"},
                                                {content::kVideoPokerScene, "VideoPoker"},
                                                {content::kDemoOutsideSiteScene, "DrennicDemoOutsideSite"},
                                                {content::kDemoShopScene, "DrennicDemoShop"},
                                                {content::kDemoMessagesScene, "DrennicDemoMessages"},
                                                {content::kDemoMatchScene, "DrennicDemoMatch"},
                                                {content::kDemoScene, "DrennicDemo"},
                                                {content::kGameScene, "Game"},
                                                {content::kMainMenuScene, "MainMenu"},
                                                {content::kLoginScene, "Login"},
                                                {content::kSplashScene, "Splash"}};
  EXPECT_EQ(content::kSplashScene, 0);
  for (const auto& [index, name] : scenes) {
    Load(index);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), name);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), index);
  }
  EXPECT_LT(content::kLoginScene, content::kMainMenuScene);
  EXPECT_LT(content::kMainMenuScene, content::kGameScene);
  EXPECT_EQ(content::kDemoScene, content::kGameScene + 1);
  // The first demo scene's backend manager is kept, and finds no backend at the default address.
  EXPECT_THAT(TakeErrors(), ::testing::ElementsAre("Failed to get Drennic server info"));
}

TEST_F(BuildListTest, SceneSettingsPointAtTheTable) {
  Load(content::kGameScene);
  auto gameManager = engine::FindObjectOfType<SolvaneGames::Managers::GameManager>();
  ASSERT_TRUE(gameManager);
  EXPECT_EQ(gameManager->loginSceneIndex, content::kLoginScene);
  EXPECT_EQ(gameManager->mainMenuSceneIndex, content::kMainMenuScene);
  // The game scene has no loader of its own: its first frame takes one from the template.
  runtime.Step();
  auto templateLoader = engine::FindObjectOfType<KORVEX::SceneLoader>();
  ASSERT_TRUE(templateLoader);
  EXPECT_EQ(templateLoader->mainMenuSceneIndex, content::kMainMenuScene);
  EXPECT_EQ(templateLoader->loginSceneIndex, content::kLoginScene);

  Load(content::kLoginScene);
  auto userManager = engine::FindObjectOfType<UserManager>();
  ASSERT_TRUE(userManager);
  EXPECT_EQ(userManager->menuSceneIndex, content::kMainMenuScene);
}

// The loader loads nothing by itself: the splash fades in after a quarter second, stays for a
// second and a half, fades out, and its last callback has the loader open the login scene.
TEST_F(BuildListTest, TheSplashOpensTheLoginSceneWhenItHasFadedOut) {
  runtime.SetFrameStep(0.05);
  Load(content::kSplashScene);
  auto loader = engine::FindObjectOfType<KORVEX::SceneLoader>();
  ASSERT_TRUE(loader);
  EXPECT_FALSE(loader->loadMainMenuOnStart);
  EXPECT_EQ(loader->mainMenuSceneIndex, content::kMainMenuScene);
  EXPECT_EQ(loader->loginSceneIndex, content::kLoginScene);
  const engine::Ref<KORVEX::SplashScreen> splash = engine::FindObjectOfType<KORVEX::SplashScreen>();
  ASSERT_TRUE(splash);
  const engine::Ref<engine::Graphic> logo = splash->fadeObjects.back();

  runtime.AdvanceSeconds(0.5);
  EXPECT_GT(logo->color.a, 0.0f) << "fading in";
  runtime.AdvanceSeconds(1.0);
  EXPECT_EQ(logo->color.a, 1.0f) << "shown";
  runtime.AdvanceSeconds(1.0);
  EXPECT_LT(logo->color.a, 1.0f) << "fading out";
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Splash");
  EXPECT_FALSE(loader->isLoading());

  for (int frame = 0; frame < 40 && engine::SceneManager::GetActiveScene().name() != "Login"; ++frame) runtime.Step();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Login");
  EXPECT_FALSE(splash);
}

// The main menu's privacy and advert buttons open their canvases through the UI manager, and
// each canvas's back button closes it once its sound has played.
TEST_F(BuildListTest, TheMenusPrivacyAndAdvertCanvasesOpenAndClose) {
  Load(content::kMainMenuScene);
  const engine::Ref<SolvaneGames::Managers::UIManager> manager =
      engine::FindObjectOfType<SolvaneGames::Managers::UIManager>();
  ASSERT_TRUE(manager);
  const struct {
    const char* button;
    const engine::Ref<engine::SceneObject>& (SolvaneGames::Managers::UIManager::*canvas)() const;
  } cases[] = {{"PrivacyButton", &SolvaneGames::Managers::UIManager::privacyCanvasInstance},
               {"AdButton", &SolvaneGames::Managers::UIManager::adCanvasInstance}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    const engine::Ref<engine::SceneObject> button = engine::Find(c.button);
    ASSERT_TRUE(button);
    button->GetComponent<engine::Button>()->onClick.Invoke();
    const engine::Ref<engine::SceneObject> canvas = ((*manager).*c.canvas)();
    ASSERT_TRUE(canvas);
    const engine::Ref<engine::Transform> back = canvas->transform().Find("BackButton");
    ASSERT_TRUE(back);
    back->GetComponent<engine::Button>()->onClick.Invoke();
    for (int frame = 0; frame < 10 && canvas; ++frame) runtime.Step();
    EXPECT_FALSE(canvas);
  }
}

}  // namespace
