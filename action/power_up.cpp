/*
 * Collects the power-up on an authorized contact, hands its buff to the player's actor, posts the
 * message and destroys the pick-up when the sound has ended. Update moves and settles it until
 * then.
 */
#include "action/power_up.h"

#include "action/quarn_actor.h"
#include "engine/core/instantiate.h"
#include "engine/core/scene_object.h"
#include "foundation/events/game_events.h"

using SolvaneGames::Events::GameEvents;

void PowerUp::Update() {
  if (bobReference_) motion.Move(*bobReference_);
  if (isPickedUp_ && !SoundPlaying()) engine::Destroy(sceneObject());
  if (motion.isKinematicDelay >= 0.0f) StartSettling();
}

void PowerUp::OnTriggerEnter(engine::Collider& other) {
  // Once isPickedUp_ is set, further contacts end here, before any buff or message.
  if (isPickedUp_ || !SolvaneGames::IsAuthorized(authorizedTags, other)) return;
  Collect();
  const engine::Ref<KORVEX::Actors::QuarnActor> actor = other.GetComponent<KORVEX::Actors::QuarnActor>();
  // Any authorized collider uses up the pick-up and gets the message, but only a player
  // character's actor receives the buff.
  if (actor && actor->isPlayerCharacter()) {
    GameEvents::Effects::applyEffect.Raise(actor->sceneObject(), buffData);
    PickupObject().BroadcastMessage("ApplyBuff", engine::MessageArgument::Lend(buffData),
                                    engine::SendMessageOptions::DontRequireReceiver);
  }
  SolvaneGames::PostPickupMessage(pickupMessage, powerupName, SolvaneGames::kPowerUpMessageColor);
  StartRoutine(QueueSelfDestruct());
}

engine::Routine PowerUp::QueueSelfDestruct() {
  while (SoundPlaying()) co_await engine::NextFrame();
  engine::Destroy(PickupObject());
}
