/*
 * Checks how a GameManager answers deaths and the end of a round. Tests raise actorKilled,
 * playerKilled or gameOver, and the fixture's listeners record the credits paid and count the game
 * overs that follow. The outcome depends on which managers and actors the scene holds, so each
 * test builds just the ones it needs before raising anything.
 */
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "foundation/events/actor_events.h"
#include "foundation/events/game_events.h"
#include "tests/game/managers/game_manager_fixture.h"

namespace {

using KORVEX::Actors::QuarnActor;
using SolvaneGames::Events::GameEvents;

// Records the credit channels and the end of rounds in the order they are raised.
class RoundTest : public game_test::GameSceneTest {
 protected:
  void SetUp() override {
    GameEvents::Player::playerCreditsIncrease.Add([this](int amount) { raised.emplace_back("credits", amount); });
    GameEvents::Gameplay::increaseActionEarnings.Add([this](int amount) { raised.emplace_back("earnings", amount); });
    GameEvents::Gameplay::gameOver.Add([this] { ++gameOvers; });
  }

  // Both channels share one list, so a test can check that credits come before earnings for the
  // same kill.
  std::vector<std::pair<std::string, int>> raised;
  int gameOvers = 0;
};

TEST_F(RoundTest, KilledComputerActorPaysItsPremiumCurrencyAsCreditsThenEarnings) {
  Create<GameManager>("_GameManager");
  auto& player = CreateActor(ActorType::PlayerCharacter);
  auto& rich = CreateActor(ActorType::NPCBoss, 25);
  auto& poor = CreateActor(ActorType::NPC, 0);

  // The first argument is the actor that died; the second may be null without changing the payout.
  // The first kill pays 25 on both channels, and the second still raises both with 0 instead of
  // staying silent.
  ActorEvents::actorKilled.Raise(&rich, &player);
  ActorEvents::actorKilled.Raise(&poor, nullptr);

  EXPECT_EQ(raised, (std::vector<std::pair<std::string, int>>{
                        {"credits", 25}, {"earnings", 25}, {"credits", 0}, {"earnings", 0}}));
}

TEST_F(RoundTest, KilledPlayerOrCharacterlessActorPaysNothing) {
  Create<GameManager>("_GameManager");
  // The 40 would show up in raised if a player's death paid out.
  auto& player = CreateActor(ActorType::PlayerCharacter, 40, 1);
  // Built without CreateActor, so this test gives it no character data to read a currency from.
  auto& bare = Create<QuarnActor>("Bare");

  ActorEvents::actorKilled.Raise(&player, nullptr);
  ActorEvents::actorKilled.Raise(&bare, &player);

  EXPECT_TRUE(raised.empty());
}

TEST_F(RoundTest, GameManagerFirstOnGameOverMovesEveryStateHolderBeforeLaterListeners) {
  auto& manager = Create<GameManager>("_GameManager");
  Create<UIManager>("_UIManager");
  std::vector<GameState> seen;
  // Added after both managers exist, so it reads the state their handlers leave behind: first the
  // manager's own copy, then the one UIManager shares.
  GameEvents::Gameplay::gameOver.Add([&] {
    seen.push_back(manager.currentGameState());
    seen.push_back(UIManager::currentGameState);
  });

  GameEvents::Gameplay::gameOver.Raise();

  EXPECT_EQ(seen, (std::vector<GameState>{GameState::GAMEOVER, GameState::GAMEOVER}));
}

TEST_F(RoundTest, GameOverWhenAlreadyOverDoesNotChangeTheStateAgain) {
  Create<GameManager>("_GameManager");
  int changes = 0;
  GameEvents::Gameplay::changeGameState.Add([&](GameState) { ++changes; });

  GameEvents::Gameplay::gameOver.Raise();
  // The state is already GAMEOVER here, so this raise must not ask for another change.
  GameEvents::Gameplay::gameOver.Raise();

  EXPECT_EQ(changes, 1);
}

// One scene setup and the number of game overs it must produce. withActor is read only when
// withPlayerManager is true, and actorType only when both are.
struct PlayerKilledCase {
  const char* scene;
  bool withPlayerManager;
  bool withActor;
  QuarnActor::ActorType actorType;
  int gameOvers;
};

class PlayerKilledTest : public RoundTest, public ::testing::WithParamInterface<PlayerKilledCase> {};

TEST_P(PlayerKilledTest, EndsTheRoundOnlyWhenNoPlayerActorAnswersItself) {
  const PlayerKilledCase& scene = GetParam();
  if (scene.withPlayerManager) {
    auto& playerManager = Create<PlayerManager>("_PlayerManager");
    // Only an actor handed over here counts as the player's; its type then decides whether the
    // GameManager steps back.
    if (scene.withActor) playerManager.SetPlayerActor(&CreateActor(scene.actorType));
  }
  Create<GameManager>("_GameManager");

  GameEvents::Player::playerKilled.Raise();

  EXPECT_EQ(gameOvers, scene.gameOvers) << scene.scene;
}

// In the first three rows nobody else can end the round, so the GameManager must raise gameOver
// itself. In the last row the player's actor is in charge of its own death, so playerKilled alone
// must raise none.
INSTANTIATE_TEST_SUITE_P(
    Scenes, PlayerKilledTest,
    ::testing::Values(PlayerKilledCase{"no player manager", false, false, QuarnActor::ActorType::NPC, 1},
                      PlayerKilledCase{"no player actor", true, false, QuarnActor::ActorType::NPC, 1},
                      PlayerKilledCase{"not the player's character", true, true, QuarnActor::ActorType::NPC, 1},
                      PlayerKilledCase{"the player's actor", true, true, QuarnActor::ActorType::PlayerCharacter, 0}));

TEST_F(RoundTest, PlayerKilledRaisesNoSecondGameOverWhileTheRoundIsOver) {
  Create<UIManager>("_UIManager");
  Create<GameManager>("_GameManager");

  GameEvents::Player::playerKilled.Raise();
  // The first raise already ended the round, as there is no player actor; this one arrives in
  // GAMEOVER and must leave the count at 1.
  GameEvents::Player::playerKilled.Raise();

  EXPECT_EQ(gameOvers, 1);
  EXPECT_EQ(UIManager::currentGameState.get(), GameState::GAMEOVER);
}

TEST_F(RoundTest, PlayerActorWithoutLivesEndsTheRoundOnceAtItsLastDeath) {
  Create<UIManager>("_UIManager");
  Create<PlayerManager>("_PlayerManager");
  // CreateActor gives 0 extra lives by default, so the first death is also the last.
  auto& player = CreateActor(ActorType::PlayerCharacter);
  Create<GameManager>("_GameManager");
  int deaths = 0;
  GameEvents::Player::playerKilled.Add([&] { ++deaths; });

  // This one report has to lead to one playerKilled and one gameOver. If both the actor and the
  // GameManager ended the round, gameOvers would read 2.
  ActorEvents::actorKilled.Raise(&player, nullptr);
  ActorEvents::actorKilled.Raise(&player, nullptr);

  EXPECT_EQ(deaths, 1) << "a dead actor ignores a second report";
  EXPECT_EQ(gameOvers, 1);
}

TEST_F(RoundTest, AFreeCursorRoundAfterAGameOverAndExitEndsWithOneGameOver) {
  Create<UIManager>("_UIManager");
  auto& first = Create<GameManager>("_GameManager");
  first.Initialize();
  GameEvents::Gameplay::gameOver.Raise();
  first.ExitToMain();
  engine::Destroy(first.sceneObject());
  // The step completes the removal of the first round's managers. A first GameManager still
  // listening could answer the second round's events as well.
  runtime.Step();
  ASSERT_EQ(gameOvers, 1);

  Create<UIManager>("_UIManager");
  Create<PlayerManager>("_PlayerManager");
  auto& player = CreateActor(ActorType::PlayerCharacter);
  // The starting state is passed as an argument, so it is in place before Initialize runs.
  auto& second = Create<GameManager>("_GameManager", {}, GameState::RUNNING_WITH_CURSOR);
  second.Initialize();
  // UIManager::currentGameState is static and outlives the first UIManager, so the new round has
  // to put its own state there.
  EXPECT_EQ(UIManager::currentGameState.get(), GameState::RUNNING_WITH_CURSOR);
  ActorEvents::actorKilled.Raise(&player, nullptr);

  EXPECT_EQ(gameOvers, 2);
  EXPECT_EQ(second.currentGameState(), GameState::GAMEOVER);
}

// A game scene's own manager that counts the spawns its base asks for.
class SpawningGameManager : public SolvaneGames::Managers::GameManager {
  ENGINE_COMPONENT(SpawningGameManager)

 public:
  // Replaces the real spawn with a count, which shows that StartNewGame reaches the override once
  // per call.
  void SpawnPlayerCharacter() override { ++spawns; }
  int spawns = 0;
};

TEST_F(RoundTest, StartNewGameResetsTheActorsScoreThenSpawnsWithOrWithoutACharacter) {
  auto& playerManager = Create<PlayerManager>("_PlayerManager");
  auto& manager = Create<SpawningGameManager>("_GameManager");
  manager.StartNewGame();
  EXPECT_EQ(manager.spawns, 1);

  auto& player = CreateActor(ActorType::PlayerCharacter);
  player.character->score = 90;
  playerManager.SetPlayerActor(&player);
  manager.StartNewGame();
  EXPECT_EQ(player.character->score, 0);
  EXPECT_EQ(manager.spawns, 2);

  // The actor is still set but has no character, so there is no score to reset. The spawn must
  // happen all the same, and no error may be logged.
  player.character = nullptr;
  manager.StartNewGame();
  EXPECT_EQ(manager.spawns, 3);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

}  // namespace
