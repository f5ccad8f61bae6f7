#include "action/game_over_trigger.h"

#include <memory>

#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "foundation/events/actor_events.h"
#include "foundation/events/game_events.h"
#include "tests/game/managers/game_manager_fixture.h"

namespace game_test {
namespace {

using SolvaneGames::Events::GameEvents;

// A game scene with its managers, the HUD's fade, the death notice and the trigger. Every
// gameOver is counted.
class GameOverTriggerTest : public GameSceneTest {
 protected:
  GameOverTriggerTest() {
    const engine::Ref<engine::SceneObject> screen =
        engine::CreateTemplate("GameOverScreen", [](engine::SceneObject&) {});
    // The persistent player manager is there before the game scene's managers look for it.
    Create<PlayerManager>("_PlayerManagers");
    Create<UIManager>("_UIManager", [&](UIManager& ui) { ui.gameOverScreenPrefab = screen; });
    Create<GameManager>("_GameManager");
    hudFade = &Create<CanvasGroupTransition>("Hud", [](CanvasGroupTransition& fade) { fade.SetEnabled(false); });
    notice = &engine::CreateObject("DeathNotice");
    notice->SetActive(false);
    GameEvents::Gameplay::gameOver.Add([this] { ++gameOvers; });
  }

  GameOverTrigger& CreateTrigger() {
    return Create<GameOverTrigger>("_GameOverTrigger", [&](GameOverTrigger& trigger) {
      trigger.actionUIFadeout = *hudFade;
      trigger.deathNoticeScreen = *notice;
    });
  }

  static void Kill(QuarnActor& victim) { ActorEvents::actorKilled.Raise(victim, {}); }

  // The player's actor without a character, on an object that never came up: its own death
  // handler never hears the kill, so only the trigger answers it.
  static QuarnActor& DormantPlayer() {
    engine::SceneObject& body = engine::CreateObject("Player");
    body.SetActive(false);
    auto& player = body.AddComponent<QuarnActor>();
    player.actorType = ActorType::PlayerCharacter;
    return player;
  }

  static int GameOverScreens() {
    int screens = 0;
    for (const auto& transform : engine::FindObjectsOfType<engine::Transform>()) {
      screens += transform->name() == "GameOverScreen (Clone)" ? 1 : 0;
    }
    return screens;
  }

  CanvasGroupTransition* hudFade = nullptr;
  engine::SceneObject* notice = nullptr;
  int gameOvers = 0;
};

TEST_F(GameOverTriggerTest, ADeathThatARespawnFollowsChangesNothing) {
  CreateTrigger();
  QuarnActor& player = CreateActor(ActorType::PlayerCharacter, 0, /*extraLives=*/2);
  Kill(player);
  runtime.AdvanceSeconds(5.0);
  EXPECT_FALSE(hudFade->enabled());
  EXPECT_FALSE(notice->activeSelf());
  EXPECT_EQ(gameOvers, 0);
}

TEST_F(GameOverTriggerTest, OtherActorsDeathsAreIgnored) {
  CreateTrigger();
  Kill(CreateActor(ActorType::NPCBoss));
  runtime.AdvanceSeconds(5.0);
  EXPECT_FALSE(notice->activeSelf());
  EXPECT_EQ(gameOvers, 0);
}

class FinalDeathTest : public GameOverTriggerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FinalDeathTest, TheActorsOwnGameOverIsTheOnlyOne) {
  const bool triggerFirst = GetParam();
  if (triggerFirst) CreateTrigger();
  QuarnActor& player = CreateActor(ActorType::PlayerCharacter, 0, /*extraLives=*/0);
  if (!triggerFirst) CreateTrigger();
  Kill(player);
  EXPECT_EQ(gameOvers, 1);
  EXPECT_TRUE(hudFade->enabled());
  EXPECT_TRUE(notice->activeSelf());
  runtime.AdvanceSeconds(5.0);
  EXPECT_EQ(gameOvers, 1);
  EXPECT_EQ(GameOverScreens(), 1);
  EXPECT_EQ(UIManager::currentGameState.get(), GameState::GAMEOVER);
}

INSTANTIATE_TEST_SUITE_P(EitherListenerFirst, FinalDeathTest, ::testing::Bool());

TEST_F(GameOverTriggerTest, AKillWithoutACharacterEndsTheRoundThreeSecondsOfGameTimeLater) {
  CreateTrigger();
  QuarnActor& player = DormantPlayer();
  Kill(player);
  EXPECT_TRUE(hudFade->enabled());
  EXPECT_TRUE(notice->activeSelf());
  engine::Time::SetTimeScale(0.0f);
  runtime.AdvanceSeconds(10.0);
  EXPECT_EQ(gameOvers, 0);
  engine::Time::SetTimeScale(1.0f);
  runtime.AdvanceSeconds(2.9);
  EXPECT_EQ(gameOvers, 0);
  // A second report of the same death starts nothing more.
  Kill(player);
  runtime.AdvanceSeconds(0.2);
  EXPECT_EQ(gameOvers, 1);
  EXPECT_EQ(GameOverScreens(), 1);
  runtime.AdvanceSeconds(5.0);
  EXPECT_EQ(gameOvers, 1);
}

TEST_F(GameOverTriggerTest, AGameOverFromElsewhereCancelsThePendingOne) {
  CreateTrigger();
  QuarnActor& player = DormantPlayer();
  Kill(player);
  runtime.AdvanceSeconds(1.0);
  GameEvents::Gameplay::gameOver.Raise();
  // The round summary returns the state to PREGAME before the trigger's delay is up.
  GameEvents::Gameplay::changeGameState.Raise(GameState::PREGAME);
  runtime.AdvanceSeconds(5.0);
  EXPECT_EQ(gameOvers, 1);
}

}  // namespace
}  // namespace game_test
