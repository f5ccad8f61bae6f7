/*
 * Turns game events into visibility changes on the HUD's parts. Start subscribes four handlers to
 * static channels and OnDestroy removes the same four, so the two lists must change together. The
 * handlers keep no state of their own; what is shown lives in the scene objects they switch.
 */
#include "action/hud/action_hud_screen.h"

#include "action/quarn_actor.h"
#include "engine/core/find.h"
#include "foundation/events/actor_events.h"
#include "foundation/events/game_events.h"
#include "foundation/ui/canvas_group_transition.h"
#include "game/managers/player_manager.h"
#include "game/managers/user_manager.h"
#include "game/ui_helpers.h"

using SolvaneGames::Events::GameEvents;

void ActionHUDScreen::Awake() {
  playerManager = engine::FindObjectOfType<SolvaneGames::Managers::PlayerManager>();
  userManager = engine::FindObjectOfType<UserManager>();
}

// Events raised between Awake and Start do not reach the screen, since nothing is subscribed until
// here.
void ActionHUDScreen::Start() {
  GameEvents::Gameplay::showAimingReticle.Add(*this, &ActionHUDScreen::ShowAimingReticle);
  GameEvents::Gameplay::localPlayerRespawn.Add(*this, &ActionHUDScreen::OnLocalPlayerRespawn);
  GameEvents::Gameplay::gameOver.Add(*this, &ActionHUDScreen::OnGameOver);
  ActorEvents::actorKilled.Add(*this, &ActionHUDScreen::OnActorKilled);
}

// The channels are static and can outlive this component, so a handler left on one would refer to
// a destroyed screen.
void ActionHUDScreen::OnDestroy() {
  GameEvents::Gameplay::showAimingReticle.Remove(*this, &ActionHUDScreen::ShowAimingReticle);
  GameEvents::Gameplay::localPlayerRespawn.Remove(*this, &ActionHUDScreen::OnLocalPlayerRespawn);
  GameEvents::Gameplay::gameOver.Remove(*this, &ActionHUDScreen::OnGameOver);
  ActorEvents::actorKilled.Remove(*this, &ActionHUDScreen::OnActorKilled);
}

void ActionHUDScreen::ShowAimingReticle(bool shown) {
  if (aimingReticle) aimingReticle->SetEnabled(shown);
}

// The id is ignored: any respawn raised on this channel hides the notice.
void ActionHUDScreen::OnLocalPlayerRespawn(int /*playerObjectId*/) { SetShown(diedText, false); }

void ActionHUDScreen::OnGameOver() {
  // The transition is looked up when the event arrives, and an object without one simply does not
  // fade.
  if (const engine::Ref<CanvasGroupTransition> fade = GetComponent<CanvasGroupTransition>()) fade->SetEnabled(true);
}

void ActionHUDScreen::OnActorKilled(engine::Ref<KORVEX::Actors::QuarnActor> victim,
                                    engine::Ref<KORVEX::Actors::QuarnActor> /*killer*/) {
  // The activeSelf test makes a repeated report of the player's death do nothing.
  if (victim && victim->isPlayerCharacter() && diedText && !diedText->activeSelf()) diedText->SetActive(true);
}
