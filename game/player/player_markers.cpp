/*
 * Bridges global player events to scene events; TriggerPlayerDeathEvent only raises playerKilled,
 * and onPlayerKilled follows through the handler added in Awake.
 */
#include "game/player/player_markers.h"

#include "foundation/events/game_events.h"
#include "foundation/events/player_events.h"

using SolvaneGames::Events::GameEvents;

void OnPlayerDeath::Awake() { GameEvents::Player::playerKilled.Add(*this, &OnPlayerDeath::OnPlayerKilled); }

void OnPlayerDeath::TriggerPlayerDeathEvent() { GameEvents::Player::playerKilled.Raise(); }

void PlayerServerListener::Awake() {
  PlayerEvents::eventConnectToServer.Add(*this, &PlayerServerListener::OnServerConnect);
}

void PlayerServerListener::OnServerConnect() {
  // The handler is added in Awake regardless of enabling, so this test is what keeps a disabled
  // component silent.
  if (enabled()) onServerConnect.Invoke();
}
