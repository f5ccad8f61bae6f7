/*
 * Tests small scene components that connect the event hub with scene objects. Two relays pass hub
 * events on to their own listeners, one handler holds the cursor in its configured state, and a
 * button turns a click into a request for another view. Each test builds one object and counts
 * events or reads the cursor.
 */
#include "game/player/player_markers.h"

#include <gtest/gtest.h>

#include "engine/core/instantiate.h"
#include "engine/input/input.h"
#include "foundation/events/game_events.h"
#include "foundation/events/player_events.h"
#include "game/player/view_controls.h"
#include "tests/support/engine_test.h"

namespace game_test {
namespace {

using SolvaneGames::Events::GameEvents;

class PlayerMarkersTest : public test_support::EngineTest {};

// TriggerPlayerDeathEvent raises the hub's event, and the relay hears that like any other death.
// One direct raise and one through the relay therefore give 2 on both counters; a relay that also
// called its listeners itself would reach 3.
TEST_F(PlayerMarkersTest, TheDeathRelayPassesTheHubsDeathOnAndRaisesIt) {
  auto& relay = engine::CreateObject("Death").AddComponent<OnPlayerDeath>();
  int relayed = 0;
  int raised = 0;
  relay.onPlayerKilled.AddListener([&] { ++relayed; });
  GameEvents::Player::playerKilled.Add([&] { ++raised; });

  GameEvents::Player::playerKilled.Raise();
  relay.TriggerPlayerDeathEvent();

  EXPECT_EQ(raised, 2);
  EXPECT_EQ(relayed, 2);
}

TEST_F(PlayerMarkersTest, TheServerRelayPassesTheConnectionOnOnlyWhileEnabled) {
  auto& relay = engine::CreateObject("Server").AddComponent<PlayerServerListener>();
  int relayed = 0;
  relay.onServerConnect.AddListener([&] { ++relayed; });

  PlayerEvents::eventConnectToServer.Raise();
  relay.SetEnabled(false);
  PlayerEvents::eventConnectToServer.Raise();

  EXPECT_EQ(relayed, 1);
}

TEST_F(PlayerMarkersTest, TheCursorKeepsTheSceneLockModeAndHidesOnlyWhenLocked) {
  engine::SceneObject& object = engine::CreateObject("Cursor");
  // The lock mode is set before activation, so the handler never runs with another one.
  object.SetActive(false);
  object.AddComponent<MouseCursorHandler>().cursorLockMode = engine::CursorLockMode::Locked;
  object.SetActive(true);
  runtime.Step();
  EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::Locked);
  EXPECT_FALSE(engine::Cursor::visible());

  // Whatever else changes it, the next fixed step puts it back.
  engine::Cursor::SetLockState(engine::CursorLockMode::None);
  engine::Cursor::SetVisible(true);
  runtime.AdvanceSeconds(0.1);
  EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::Locked);
  EXPECT_FALSE(engine::Cursor::visible());
}

TEST_F(PlayerMarkersTest, TheViewButtonAsksForTheNextView) {
  engine::SceneObject& object = engine::CreateObject("ToggleView");
  auto& button = object.AddComponent<engine::Button>();
  auto& toggle = object.AddComponent<ToggleViewButton>();
  int changes = 0;
  GameEvents::Camera::changeView.Add([&] { ++changes; });
  // The button component finds the button on its own object; this step lets it do so before the
  // click.
  runtime.Step();

  button.onClick.Invoke();

  EXPECT_EQ(toggle.targetButton().get(), &button);
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace game_test
