/*
 * Checks how a GameManager changes, pauses and starts the game state, and what follows from it:
 * save requests, the time scale, log lines, the main camera and frame rate settings. Most changes
 * are raised on changeGameState and then read back from the manager or from UIManager's static
 * copy. Handlers added by the tests read the state in the middle of a change, which is how the
 * order of steps is checked.
 */
#include <optional>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/fx/camera.h"
#include "engine/fx/screen.h"
#include "foundation/events/game_events.h"
#include "tests/game/managers/game_manager_fixture.h"

namespace {

using SolvaneGames::Events::GameEvents;

class GameStateTest : public game_test::GameSceneTest {};

struct TimeScaleCase {
  GameState state;
  float timeScale;
};

TEST_F(GameStateTest, EveryChangeRequestsASaveBeforeStoringAndSetsTheStatesTimeScale) {
  auto& manager = Create<GameManager>("_GameManager");
  std::vector<GameState> stateWhenSaveRequested;
  // Runs while a change is under way, so it captures the state the manager still holds when the
  // save is requested.
  GameEvents::Player::savePlayerData.Add([&] { stateWhenSaveRequested.push_back(manager.currentGameState()); });

  // Time runs at 1 in RUNNING, GAMEOVER and RUNNING_WITH_CURSOR and stands at 0 in the others. The
  // 7 is a state without a name and must stop time as well.
  const TimeScaleCase cases[] = {
      {GameState::RUNNING, 1},
      {GameState::UIACTIVE, 0},
      {GameState::GAMEOVER, 1},
      {GameState::PAUSED, 0},
      {GameState::RUNNING_WITH_CURSOR, 1},
      {static_cast<GameState>(7), 0},
      {GameState::PREGAME, 0},
  };
  GameState previous = manager.currentGameState();
  for (const auto& [state, timeScale] : cases) {
    // 0.5 matches neither expected value, so a change that left the time scale alone would fail in
    // every case.
    engine::Time::SetTimeScale(0.5f);
    GameEvents::Gameplay::changeGameState.Raise(state);
    EXPECT_EQ(manager.currentGameState(), state);
    EXPECT_EQ(engine::Time::timeScale(), timeScale) << GameStateName(state);
    ASSERT_FALSE(stateWhenSaveRequested.empty());
    // When UIACTIVE is raised, for example, the save handler must still have seen RUNNING.
    EXPECT_EQ(stateWhenSaveRequested.back(), previous);
    previous = state;
  }
  // One save request per change: seven cases, seven entries.
  EXPECT_EQ(stateWhenSaveRequested.size(), std::size(cases));
}

TEST_F(GameStateTest, ThePauseRequestPausesTheRoundAndItsEndResumesTheStateBefore) {
  auto& manager = Create<GameManager>("_GameManager");
  GameEvents::Gameplay::changeGameState.Raise(GameState::RUNNING_WITH_CURSOR);
  GameEvents::Gameplay::pauseGame.Raise(true);
  EXPECT_EQ(manager.currentGameState(), GameState::PAUSED);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  // Pausing while already paused must not replace the remembered state, or the release below would
  // resume to PAUSED.
  GameEvents::Gameplay::pauseGame.Raise(true);
  GameEvents::Gameplay::pauseGame.Raise(false);
  EXPECT_EQ(manager.currentGameState(), GameState::RUNNING_WITH_CURSOR) << "a second press is not remembered";
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);

  GameEvents::Gameplay::changeGameState.Raise(GameState::GAMEOVER);
  // A pause request after the round is over must be ignored, not stored for later.
  GameEvents::Gameplay::pauseGame.Raise(true);
  EXPECT_EQ(manager.currentGameState(), GameState::GAMEOVER);
}

TEST_F(GameStateTest, DebugInfoLogsEveryChangeByName) {
  Create<GameManager>("_GameManager", [](GameManager& manager) { manager.logDebugInfo = true; });
  GameEvents::Gameplay::changeGameState.Raise(GameState::RUNNING_WITH_CURSOR);
  GameEvents::Gameplay::changeGameState.Raise(static_cast<GameState>(7));
  EXPECT_EQ(log.Texts(engine::LogLevel::Info),
            (std::vector<std::string>{"Change GameState => RUNNING_WITH_CURSOR", "Change GameState => 7"}));
}

TEST_F(GameStateTest, InitializeStartsTheGameBeforeTheStateTurnsRunning) {
  auto& manager = Create<GameManager>("_GameManager");
  // Stays empty if startNewGame is never raised, and an empty optional compares unequal to
  // PREGAME, so a missing raise fails too.
  std::optional<GameState> stateAtStart;
  GameEvents::Gameplay::startNewGame.Add([&] { stateAtStart = manager.currentGameState(); });
  // Time is stopped first, so the 1 checked at the end has to come from Initialize.
  engine::Time::SetTimeScale(0.0f);

  manager.Initialize();

  EXPECT_EQ(stateAtStart, GameState::PREGAME);
  EXPECT_EQ(manager.currentGameState(), GameState::RUNNING);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GameStateTest, InitializeTakesTheScenesMainCamera) {
  auto& manager = Create<GameManager>("_GameManager");
  // An untagged camera created first: taking whichever camera is found would pick this one.
  engine::CreateObject("Overlay").AddComponent<engine::Camera>();
  engine::SceneObject& view = engine::CreateObject("View");
  view.SetTag("MainCamera");
  auto& camera = view.AddComponent<engine::Camera>();
  EXPECT_FALSE(manager.mainCamera);

  manager.Initialize();
  EXPECT_EQ(manager.mainCamera.get(), &camera);

  // Each round start looks again.
  engine::Destroy(view);
  runtime.Step();
  // Only the untagged Overlay camera is left, and the manager must end up with none instead of
  // falling back to it.
  manager.Initialize();
  EXPECT_FALSE(manager.mainCamera);
}

TEST_F(GameStateTest, InitializeKeepsAFreeCursorRound) {
  auto& manager = Create<GameManager>("_GameManager", {}, GameState::RUNNING_WITH_CURSOR);
  int starts = 0;
  int changes = 0;
  GameEvents::Gameplay::startNewGame.Add([&] { ++starts; });
  // A round that is already running with a cursor must not be switched to RUNNING, so this counter
  // stays at 0 while startNewGame is still raised once.
  GameEvents::Gameplay::changeGameState.Add([&](GameState) { ++changes; });

  manager.Initialize();

  EXPECT_EQ(starts, 1);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(manager.currentGameState(), GameState::RUNNING_WITH_CURSOR);
}

TEST_F(GameStateTest, UIManagerMirrorsTheStateForEveryReader) {
  Create<UIManager>("_UIManager");
  GameEvents::Gameplay::changeGameState.Raise(GameState::UIACTIVE);
  EXPECT_EQ(UIManager::currentGameState.get(), GameState::UIACTIVE);
  // No change is raised after this UIManager appears, so it can only know UIACTIVE from the shared
  // static state.
  auto& later = Create<UIManager>("_UIManager");
  EXPECT_EQ(later.gameState(), GameState::UIACTIVE);
}

struct FrameRateCase {
  int refreshRate;
  int vSyncCount;
};

TEST_F(GameStateTest, FrameRateLockSetsVerticalSyncByRefreshRateAndAlwaysTheTarget) {
  // 60 Hz gives a count of 1 and 120 Hz a count of 2, while 90 Hz gets 0. The target frame rate is
  // 70 in all three cases.
  const FrameRateCase cases[] = {{60, 1}, {120, 2}, {90, 0}};
  for (const auto& [refreshRate, vSyncCount] : cases) {
    // These settings belong to the application, not to a manager, so a value from the previous
    // case would carry over without the reset.
    engine::Application::SetVSyncCount(0);
    engine::Application::SetTargetFrameRate(-1);
    engine::Screen::SetResolution(1920, 1080, refreshRate);
    // The lock is applied as the manager comes up; Initialize is not needed for it.
    Create<GameManager>("_GameManager", [](GameManager& manager) { manager.lockFrameRate = true; });
    EXPECT_EQ(engine::Application::vSyncCount(), vSyncCount) << refreshRate << " Hz";
    EXPECT_EQ(engine::Application::targetFrameRate(), 70) << refreshRate << " Hz";
  }
}

TEST_F(GameStateTest, FrameRateStaysFreeWithoutTheLock) {
  Create<GameManager>("_GameManager");
  EXPECT_EQ(engine::Application::vSyncCount(), 0);
  EXPECT_EQ(engine::Application::targetFrameRate(), -1);
}

}  // namespace
