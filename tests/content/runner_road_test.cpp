// The road from the main menu onto the runner's road and back: the menu's button loads the
// scene, its round starts with it, the player's creature runs the lanes among the species'
// creatures, eats and is hurt, and its death ends the round in the summary, whose button returns
// to the menu before a round.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "content/templates/creature_templates.h"
#include "engine/core/find.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/nav/lane_follower.h"
#include "game/managers/game_manager.h"
#include "game/managers/ui_manager.h"
#include "game/menus/main_menu.h"
#include "game/player_info.h"
#include "runner/creatures/creature.h"
#include "runner/creatures/manager.h"
#include "runner/creatures/species.h"
#include "runner/runner_player_controller.h"
#include "tests/content/login_road_fixture.h"

namespace content_test {
namespace {

using SolvaneGames::Managers::GameManager;
using SolvaneGames::Managers::UIManager;
using SolvaneGames::Runner::RunnerPlayerController;

class RunnerRoadTest : public LoginRoadTest {
 protected:
  static engine::Ref<RunnerPlayerController> Runner() { return engine::FindObjectOfType<RunnerPlayerController>(); }
  static engine::Ref<Creature> Named(std::string_view name) {
    for (const auto& creature : engine::FindObjectsOfType<Creature>()) {
      if (creature->sceneObject().name() == name) return creature;
    }
    return {};
  }
};

TEST_F(RunnerRoadTest, TheMenusButtonLeadsToARunThatEndsInTheSummaryAndBackToTheMenu) {
  const engine::Ref<UserManager> login = LoginScreen();
  ASSERT_TRUE(login);
  Press(login->loginPanel, "GuestButton");
  ASSERT_TRUE(Reaches(content::kMainMenuScene));
  runtime.Step();
  Press(engine::FindObjectOfType<MainMenu>()->sceneObject(), "RunnerButton");
  ASSERT_TRUE(Reaches(content::kRunnerScene));
  runtime.Step();
  EXPECT_EQ(engine::FindObjectOfType<GameManager>()->currentGameState(), GameState::RUNNING);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);

  // The scene's content: the runner on the follower, creatures of every size, the manager on the
  // main camera that leaves the camera alone.
  const engine::Ref<RunnerPlayerController> runner = Runner();
  ASSERT_TRUE(runner);
  EXPECT_EQ(runner->size, Creature::CreatureSize::LARGE);
  EXPECT_TRUE(runner->lifeMeter && runner->gainLifeMeter && runner->checkpointStinger);
  const auto follower = runner->GetComponent<engine::LaneFollower>();
  ASSERT_TRUE(follower);
  EXPECT_EQ(follower->laneCount, 4);
  const engine::Ref<Manager> manager = engine::FindObjectOfType<Manager>();
  ASSERT_TRUE(manager);
  EXPECT_FALSE(manager->UseManager);
  EXPECT_TRUE(manager->sceneObject().CompareTag("MainCamera"));
  // Every creature is one of the species, from its template, listed with the manager, which
  // offers every species' template; herds of plant eaters and a predator among them.
  EXPECT_EQ(manager->CollectionList.size(), content::CreatureTemplates().size());
  std::set<Creature::CreatureSize> sizes;
  std::set<std::string> species;
  int plantEaters = 0;
  const auto creatures = engine::FindObjectsOfType<Creature>();
  for (const auto& creature : creatures) {
    sizes.insert(creature->creatureSize);
    species.insert(creature->species);
    if (creature->Herbivorous) ++plantEaters;
    EXPECT_TRUE(dynamic_cast<const CreatureSpecies*>(creature.get())) << creature->sceneObject().name();
    EXPECT_NE(std::find(manager->creaturesList.begin(), manager->creaturesList.end(),
                        engine::Ref<engine::SceneObject>(creature->sceneObject())),
              manager->creaturesList.end());
  }
  EXPECT_EQ(sizes.size(), 5u);
  EXPECT_EQ(species,
            (std::set<std::string>{"Bary", "Comp", "Dimo", "Heli", "Oura", "Plesio", "Quet", "Rex", "Trilo", "Troo"}));
  EXPECT_GE(plantEaters, 6);
  ASSERT_TRUE(Named("Rex Hunter"));

  // Straight down lane 2: two creatures eaten, then walls until the last heart goes. Meanwhile the
  // predator hunts the herd beside the road, and its prey flees.
  const SolvaneGames::PlayerInfo& profile = *Player()->playerInfo;
  const int before = profile.credits;
  std::set<std::string> goals;
  std::set<std::string> flown, swum;
  for (int frame = 0; frame < 6000 && runner && !runner->isDead(); ++frame) {
    runtime.Step();
    for (const auto& creature : engine::FindObjectsOfType<Creature>()) {
      goals.insert(creature->behavior);
      if (creature->IsOnLevitation) flown.insert(creature->species);
      if (creature->IsInWater || creature->IsOnWater) swum.insert(creature->species);
    }
  }
  EXPECT_TRUE(flown.contains("Dimo") && flown.contains("Quet")) << ::testing::PrintToString(flown);
  EXPECT_TRUE(swum.contains("Plesio") && swum.contains("Heli") && swum.contains("Trilo"))
      << ::testing::PrintToString(swum);
  EXPECT_TRUE(goals.contains("ToHunt")) << ::testing::PrintToString(goals);
  EXPECT_TRUE(goals.contains("ToFlee")) << ::testing::PrintToString(goals);
  EXPECT_TRUE(goals.contains("ToWaypoint")) << ::testing::PrintToString(goals);
  ASSERT_TRUE(runner && runner->isDead());
  EXPECT_EQ(profile.enemyKills, 2);
  EXPECT_EQ(profile.playerAttacks, 2);
  EXPECT_GE(profile.credits, before + 3);
  EXPECT_EQ(profile.health, 0);
  ASSERT_TRUE(StepUntil([] {
    const auto ui = engine::FindObjectOfType<UIManager>();
    return ui && ui->gameOverScreenInstance();
  }));
  EXPECT_EQ(engine::FindObjectOfType<GameManager>()->currentGameState(), GameState::GAMEOVER);

  Press(engine::FindObjectOfType<UIManager>()->gameOverScreenInstance(), "MainMenuButton");
  ASSERT_TRUE(Reaches(content::kMainMenuScene));
  EXPECT_EQ(UIManager::currentGameState.get(), GameState::PREGAME);
}

}  // namespace
}  // namespace content_test
