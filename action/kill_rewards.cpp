/*
 * Separates when a reward pays from what it pays. KillReward picks the trigger, either a matching
 * kill or its own destruction, and calls the virtual Pay, which each concrete reward forwards to
 * its own operation. Those operations only raise events, so the effect depends on who listens to
 * the channels.
 */
#include "action/kill_rewards.h"

#include "action/quarn_actor.h"
#include "engine/core/find.h"
#include "foundation/events/actor_events.h"
#include "foundation/events/game_events.h"
#include "game/managers/player_manager.h"
#include "game/player_info.h"

using SolvaneGames::Events::GameEvents;

namespace {

void RaiseChanceGames(const KORVEX::RangedInt& range) {
  // The draw happens once, before the loop, so the count is fixed: a draw of 3 raises three
  // requests.
  for (int left = range.Draw(); left > 0; --left) GameEvents::Chance::triggerChanceGame.Raise();
}

}  // namespace

void KillReward::Awake() {
  playerManager = engine::FindObjectOfType<SolvaneGames::Managers::PlayerManager>();
  if (!applyOnDestroy && ListensToKills()) ActorEvents::actorKilled.Add(*this, &KillReward::OnActorKilled);
}

void KillReward::OnDestroy() {
  ActorEvents::actorKilled.Remove(*this, &KillReward::OnActorKilled);
  // The virtual call reaches the derived reward because OnDestroy is an engine callback, not the
  // C++ destructor, where the derived part would already be gone.
  if (applyOnDestroy) Pay();
}

void KillReward::OnActorKilled(engine::Ref<KORVEX::Actors::QuarnActor> victim,
                               engine::Ref<KORVEX::Actors::QuarnActor> /*killer*/) {
  const auto own = GetComponent<KORVEX::Actors::QuarnActor>();
  // The channel reports other actors' deaths too, so the victim must be this object's actor. A
  // missing own actor is rejected first, or it could match an empty victim.
  if (!own || victim != own || !playerManager || !playerManager->playerInfo) return;
  Pay();
}

void IncreasePlayerCurrency::ApplyIncrease() {
  // Drawn once and reused, so a draw of 2 adds 2 to both credits and earnings; a second draw could
  // make them differ.
  const int amount = currencyAmount.Draw();
  GameEvents::Player::playerCreditsIncrease.Raise(amount);
  GameEvents::Gameplay::increaseActionEarnings.Raise(amount);
}

void IncreaseEnemyKills::ApplyIncrease() { GameEvents::Gameplay::increaseEnemyKills.Raise(); }

void IncreasePlayerAttacks::ApplyIncrease() { GameEvents::Player::playerAttack.Raise(); }

void IncreasePlayerScore::ApplyIncrease() { GameEvents::Player::scoreIncrease.Raise(scoreValue); }

void SpinSlots::SpinSlotReels() { RaiseChanceGames(spinsRange); }

void SpinSlotsOnDeath::SpinSlots() { RaiseChanceGames(spinsRange); }
