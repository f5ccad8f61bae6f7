/*
 * Checks the difficulty multiplier, which is read statically and so works with or without a
 * GameDifficulty in the scene. A component registers itself as it wakes, taking over the level of
 * a living predecessor and removing that object. When the registered one went away with its scene,
 * the multiplier stays, but the next component starts from its own level.
 */
#include "game/gameplay/game_difficulty.h"

#include <gtest/gtest.h>

#include "engine/core/instantiate.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "tests/support/engine_test.h"

namespace game_test {
namespace {

using Level = GameDifficulty::DifficultyLevels;

class GameDifficultyTest : public test_support::EngineTest {
 protected:
  // The object is inactive while the level is set, because waking registers the component and its
  // level has to be in place by then.
  GameDifficulty& Create(Level level = Level::Normal) {
    engine::SceneObject& object = engine::CreateObject("_Difficulty");
    object.SetActive(false);
    auto& difficulty = object.AddComponent<GameDifficulty>();
    difficulty.currentDifficulty = level;
    object.SetActive(true);
    return difficulty;
  }
};

TEST_F(GameDifficultyTest, BeforeAnyRegistrationTheMultiplierIsNormals) {
  EXPECT_FALSE(GameDifficulty::instance());
  EXPECT_EQ(GameDifficulty::modifiedDifficulty(), 1.0f);
}

TEST_F(GameDifficultyTest, EachLevelHasItsMultiplierAndAnyOtherStoredValueGivesOne) {
  GameDifficulty& difficulty = Create();
  const struct {
    // Raw numbers are used so that values outside the five levels can be tested: 0, 6 and -1 give
    // 1.0, yet the component keeps the number as it was given and does not clamp it.
    std::int32_t level;
    float multiplier;
  } levels[] = {{1, 0.25f}, {2, 0.5f}, {3, 1.0f}, {4, 2.0f}, {5, 4.0f}, {0, 1.0f}, {6, 1.0f}, {-1, 1.0f}};
  for (const auto& level : levels) {
    difficulty.SetGameDifficulty(level.level);
    EXPECT_EQ(GameDifficulty::modifiedDifficulty(), level.multiplier) << level.level;
    EXPECT_EQ(static_cast<std::int32_t>(difficulty.currentDifficulty), level.level);
  }
  difficulty.SetGameDifficulty(Level::LemonSqueezy);
  EXPECT_EQ(GameDifficulty::modifiedDifficulty(), 0.5f);
}

TEST_F(GameDifficultyTest, TheNewestRegistersCarriesTheLevelForwardAndRemovesTheEarlierObject) {
  GameDifficulty& earlier = Create(Level::Normal);
  earlier.SetGameDifficulty(Level::WTF);
  // Taken now so that the removal can be checked later, when the reference `earlier` is no longer
  // valid.
  const engine::Ref<engine::SceneObject> earlierObject = earlier.sceneObject();
  GameDifficulty& later = Create(Level::EasyPeasy);
  // Created with EasyPeasy, but the level set on the earlier component wins.
  EXPECT_EQ(later.currentDifficulty, Level::WTF);
  EXPECT_EQ(GameDifficulty::instance().get(), &later);
  // Whichever component it is called on, the registered one takes the level.
  earlier.SetGameDifficulty(Level::Unforgiving);
  EXPECT_EQ(later.currentDifficulty, Level::Unforgiving);
  // The earlier object disappears in this step, so the call on `earlier` has to come before it.
  runtime.Step();
  EXPECT_FALSE(earlierObject);
  EXPECT_EQ(GameDifficulty::modifiedDifficulty(), 2.0f);
}

TEST_F(GameDifficultyTest, TheLevelStaysAfterItsSceneIsUnloadedAndANewInstanceStartsFromItsOwn) {
  const auto withLevel = [](Level level) {
    // The level is captured by value, because this function runs when the scene loads, long after
    // withLevel has returned.
    return [level](engine::Scene& scene) {
      engine::SceneObject& object = scene.CreateObject("_Difficulty");
      object.SetActive(false);
      object.AddComponent<GameDifficulty>().currentDifficulty = level;
      object.SetActive(true);
    };
  };
  const int chooser = engine::SceneManager::AddToBuildList("Chooser", withLevel(Level::Unforgiving));
  // A scene without the component, to show what remains when no instance is registered.
  const int plain = engine::SceneManager::AddToBuildList("Plain", [](engine::Scene&) {});
  const int another = engine::SceneManager::AddToBuildList("Another", withLevel(Level::LemonSqueezy));
  engine::SceneManager::LoadScene(chooser);
  // The load takes effect in this step, so the multiplier is read after it.
  runtime.Step();
  EXPECT_EQ(GameDifficulty::modifiedDifficulty(), 2.0f);
  engine::SceneManager::LoadScene(plain);
  runtime.Step();
  EXPECT_FALSE(GameDifficulty::instance());
  EXPECT_EQ(GameDifficulty::modifiedDifficulty(), 2.0f);
  // The unloaded instance passes nothing on: the new one registers its own level.
  engine::SceneManager::LoadScene(another);
  runtime.Step();
  EXPECT_EQ(GameDifficulty::instance()->currentDifficulty, Level::LemonSqueezy);
  EXPECT_EQ(GameDifficulty::modifiedDifficulty(), 0.5f);
}

}  // namespace
}  // namespace game_test
