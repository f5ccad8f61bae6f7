/*
 * Drives a GameStateSetter component through enabling, start, disabling, clicks and direct calls,
 * and checks which states it asks for. The fixture listens to the shared changeGameState event and
 * keeps the raised states in order, so the tests judge the setter by its requests. Create
 * configures the setter before its object becomes active, because the first enable already acts on
 * those settings.
 */
#include "game/gameplay/game_state_setter.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "foundation/events/game_events.h"
#include "tests/support/engine_test.h"

namespace game_test {
namespace {

using SolvaneGames::Events::GameEvents;

class GameStateSetterTest : public test_support::EngineTest {
 protected:
  GameStateSetterTest() {
    // The handler holds this, so it writes to the fixture's own list while a test runs.
    GameEvents::Gameplay::changeGameState.Add([this](GameState state) { requested.push_back(state); });
  }

  GameStateSetter& Create(bool withButton, const std::function<void(GameStateSetter&)>& configure) {
    engine::SceneObject& object = engine::CreateObject("PauseButton");
    // Inactive until configure has run; otherwise the enable step would see default settings.
    object.SetActive(false);
    if (withButton) button = &object.AddComponent<engine::Button>();
    auto& setter = object.AddComponent<GameStateSetter>();
    configure(setter);
    object.SetActive(true);
    return setter;
  }

  engine::Button* button = nullptr;
  std::vector<GameState> requested;
};

TEST_F(GameStateSetterTest, AsksAtStartEnableAndDisableAsItsSettingsSay) {
  GameStateSetter& setter = Create(true, [](GameStateSetter& s) {
    s.gameState = GameState::PAUSED;
    s.setOnStart = true;
    s.setOnEnable = true;
    s.setOnDisable = true;
  });
  // Activation alone gives the enable request. The start request needs the frame stepped below and
  // the disable adds the third, hence 1 and then 3.
  EXPECT_EQ(requested, std::vector<GameState>{GameState::PAUSED});
  runtime.Step();
  setter.SetEnabled(false);
  EXPECT_EQ(requested.size(), 3u);
  EXPECT_EQ(log.Texts(engine::LogLevel::Info), std::vector<std::string>(3, "Changing GameState => PAUSED"));
}

TEST_F(GameStateSetterTest, OneClickAsksOnceHoweverOftenItWasEnabled) {
  GameStateSetter& setter = Create(true, [](GameStateSetter& s) {
    s.gameState = GameState::RUNNING;
    s.logDebugInfo = false;
  });
  // With the activation in Create this makes three enables, so a listener left behind by a disable
  // would show up as extra requests from the single click.
  for (int i = 0; i < 2; ++i) {
    setter.SetEnabled(false);
    setter.SetEnabled(true);
  }
  button->onClick.Invoke();
  EXPECT_EQ(requested, std::vector<GameState>{GameState::RUNNING});
  setter.SetEnabled(false);
  button->onClick.Invoke();
  EXPECT_EQ(requested.size(), 1u);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(GameStateSetterTest, AStateByNumberIsAskedForWithoutALogLine) {
  GameStateSetter& setter = Create(true, [](GameStateSetter&) {});
  setter.SetGameState(4);
  setter.SetGameState(9);
  // 4 maps to UIACTIVE, while 9 is passed on as it is, without a range check.
  EXPECT_EQ(requested, (std::vector<GameState>{GameState::UIACTIVE, static_cast<GameState>(9)}));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(GameStateSetterTest, WithoutAButtonItLogsAndAsksNothingOnEnable) {
  GameStateSetter& setter = Create(false, [](GameStateSetter& s) { s.setOnEnable = true; });
  // The missing Button ends the enable step before setOnEnable is honoured, yet the component
  // stays enabled.
  EXPECT_TRUE(requested.empty());
  EXPECT_TRUE(setter.enabled());
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Cannot locate Button to listen for!\r\nExiting..."});
  Create(false, [](GameStateSetter& s) {
    s.listenForButtonClick = false;
    s.setOnEnable = true;
  });
  // With listening off no Button is needed. The state was not configured, so PREGAME is the
  // default.
  EXPECT_EQ(requested, std::vector<GameState>{GameState::PREGAME});
}

}  // namespace
}  // namespace game_test
