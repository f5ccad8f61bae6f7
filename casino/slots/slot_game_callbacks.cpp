/*
 * Looks up the machine before subscribing, so handlers already have it when the first channel
 * calls.
 */
#include "casino/slots/slot_game_callbacks.h"

#include "casino/slots/slot.h"
#include "casino/slots/slot_hook_subscriptions.h"

void SlotGameCallbacks::OnEnable() {
  slot = sceneObject().GetComponent<Slot>();
  slot_hooks::Subscribe(*this);
}

void SlotGameCallbacks::OnDisable() { slot_hooks::Unsubscribe(*this); }
