/*
 * Passes trigger and collision callbacks on to shared event channels.
 */
#include "action/trigger_collision_game_event.h"

#include "foundation/events/game_events.h"

using SolvaneGames::Events::GameEvents;

void TriggerCollisionGameEvent::Awake() { collider_ = GetComponent<engine::Collider>(); }

void TriggerCollisionGameEvent::OnTriggerEnter(engine::Collider& other) {
  // The channel takes a reference to the own collider, so the guard must come before the
  // dereference; without one the contact is dropped. Stay and exit follow the same rule.
  if (collider_) GameEvents::ColliderTrigger::triggerEnter.Raise(other, *collider_);
}

void TriggerCollisionGameEvent::OnTriggerStay(engine::Collider& other) {
  if (collider_) GameEvents::ColliderTrigger::triggerStay.Raise(other, *collider_);
}

void TriggerCollisionGameEvent::OnTriggerExit(engine::Collider& other) {
  if (collider_) GameEvents::ColliderTrigger::triggerExit.Raise(other, *collider_);
}

void TriggerCollisionGameEvent::OnCollisionEnter(const engine::Collision& collision) {
  GameEvents::ColliderTrigger::collisionEnter.Raise(collision);
}
