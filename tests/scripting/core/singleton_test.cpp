/*
 * Checks how a singleton component is found, made, lost and made again through Instance(). Two
 * classes are used: the coroutines manager, which outlives scenes, and a test class that asks to
 * end with its scene and counts its creation calls. The tests share the fixture's runtime, and
 * those that destroy or quit step a frame before looking at the result.
 */
#include "scripting/core/singleton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/find.h"
#include "engine/core/scene.h"
#include "scripting/core/coroutines_manager.h"
#include "tests/scripting/scripting_test.h"

namespace {

using Velmora::Core::CoroutinesManager;
using Velmora::Core::Singleton;

class SceneManagerOfTest final : public Singleton<SceneManagerOfTest> {
  ENGINE_COMPONENT(SceneManagerOfTest)

 public:
  int created = 0;

 protected:
  // Counts creation calls, so a test can tell an object made by Instance() (1) from one placed by
  // hand (0).
  void OnCreate() override { ++created; }
  bool ShouldNotDestroyOnLoad() override { return false; }
};

class SingletonTest : public scripting_test::ScriptingTest {};

TEST_F(SingletonTest, TwoReadsMakeOneObjectNamedAfterTheClassThatSurvivesSceneLoads) {
  const engine::Ref<CoroutinesManager> first = CoroutinesManager::Instance();
  const engine::Ref<CoroutinesManager> second = CoroutinesManager::Instance();

  ASSERT_TRUE(first);
  EXPECT_EQ(first, second);
  EXPECT_EQ(engine::FindObjectsOfType<CoroutinesManager>().size(), 1u);
  EXPECT_EQ(first->sceneObject().name(), "Velmora.Core.CoroutinesManager(singleton)");
  EXPECT_EQ(first->sceneObject().scene().name(), "DontDestroyOnLoad");
}

TEST_F(SingletonTest, AManagerThatAsksToEndWithItsSceneIsMadeThereAndCreatedOnce) {
  const engine::Ref<SceneManagerOfTest> made = SceneManagerOfTest::Instance();

  EXPECT_EQ(made->created, 1);
  EXPECT_EQ(made->sceneObject().scene(), engine::SceneManager::GetActiveScene());
}

TEST_F(SingletonTest, AManagerPlacedByHandIsUsedAsItIs) {
  engine::SceneObject& placed = engine::CreateObject("Placed");
  CoroutinesManager& manager = placed.AddComponent<CoroutinesManager>();
  placed.AddComponent<SceneManagerOfTest>();
  // A second instance in the scene: reads must still settle on the one on "Placed", checked by
  // name below.
  engine::CreateObject("Second").AddComponent<SceneManagerOfTest>();

  EXPECT_EQ(CoroutinesManager::Instance().get(), &manager);
  // Neither the lookup nor the placing runs OnCreate here, so the count stays at 0.
  EXPECT_EQ(SceneManagerOfTest::Instance()->created, 0);
  EXPECT_EQ(SceneManagerOfTest::Instance()->sceneObject().name(), "Placed");
  EXPECT_EQ(placed.name(), "Placed");
  EXPECT_EQ(placed.scene(), engine::SceneManager::GetActiveScene());
}

TEST_F(SingletonTest, ADestroyedManagerIsMadeAgainOnTheNextRead) {
  const engine::Ref<CoroutinesManager> first = CoroutinesManager::Instance();
  engine::Destroy(first->sceneObject());
  runtime.Step();

  const engine::Ref<CoroutinesManager> second = CoroutinesManager::Instance();

  // The old reference tests false once its object is gone, even though a new manager now exists;
  // it does not move over to the replacement.
  EXPECT_FALSE(first);
  ASSERT_TRUE(second);
  EXPECT_EQ(engine::FindObjectsOfType<CoroutinesManager>().size(), 1u);
}

TEST_F(SingletonTest, OnceQuittingHasBegunNothingIsFoundOrMade) {
  const engine::Ref<CoroutinesManager> made = CoroutinesManager::Instance();
  engine::Application::Quit();
  runtime.Step();

  EXPECT_FALSE(made);
  // After quitting, Instance() answers an empty reference instead of making an object, so callers
  // must test the result before using it.
  EXPECT_FALSE(CoroutinesManager::Instance());
  EXPECT_FALSE(SceneManagerOfTest::Instance());
  EXPECT_TRUE(engine::FindObjectsOfType<CoroutinesManager>(true).empty());
}

TEST_F(SingletonTest, ANewRuntimeStartsWithoutInstanceAndNotExiting) {
  CoroutinesManager::Instance();
  engine::Application::Quit();
  runtime.Step();

  // Quitting would otherwise still hold for the next read; the fresh runtime must clear both the
  // exiting state and the old instance.
  RestartRuntime();

  EXPECT_FALSE(CoroutinesManager::isExiting());
  EXPECT_TRUE(CoroutinesManager::Instance());
}

}  // namespace
