#include "content/build_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/find.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "game/managers/game_manager.h"
#include "game/managers/user_manager.h"
#include "tests/support/engine_test.h"

namespace {

class BuildListTest : public test_support::EngineTest {
 protected:
  void SetUp() override { content::RegisterBuildList(); }

  void Load(int buildIndex) {
    ASSERT_TRUE(engine::SceneManager::LoadScene(buildIndex));
    runtime.Step();
  }
};

// Scenes are loaded from the last to the first: the splash moves on to the login by itself. The
// backend's demo screens come after the game's scenes.
TEST_F(BuildListTest, ScenesAreOrderedSplashLoginMainMenuGameThenTheDemoScreens) {
  ASSERT_EQ(engine::SceneManager::sceneCountInBuildSettings(), 9);
  const std::pair<int, std::string> scenes[] = {{content::kDemoOutsideSiteScene, "DrennicDemoOutsideSite"},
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
  EXPECT_FALSE(templateLoader->loadMainMenuOnStart);
  EXPECT_EQ(templateLoader->mainMenuSceneIndex, content::kMainMenuScene);
  EXPECT_EQ(templateLoader->loginSceneIndex, content::kLoginScene);

  Load(content::kLoginScene);
  auto userManager = engine::FindObjectOfType<UserManager>();
  ASSERT_TRUE(userManager);
  EXPECT_EQ(userManager->menuSceneIndex, content::kMainMenuScene);
}

TEST_F(BuildListTest, TheFirstScenesLoaderOpensTheLoginScene) {
  Load(content::kSplashScene);
  auto loader = engine::FindObjectOfType<KORVEX::SceneLoader>();
  ASSERT_TRUE(loader);
  EXPECT_TRUE(loader->loadMainMenuOnStart);
  EXPECT_EQ(loader->mainMenuSceneIndex, content::kLoginScene);
  EXPECT_EQ(loader->loginSceneIndex, content::kLoginScene);
}

}  // namespace
