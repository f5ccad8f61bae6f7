/*
 * Finds the machine on its own object before subscribing its handlers, and unsubscribes when
 * disabled.
 */
#include "casino/slots/vuvaz_uzed_callbacks.h"

#include "casino/slots/slot.h"
#include "casino/slots/slot_hook_subscriptions.h"

void VuvazUzedCallbacks::OnEnable() {
  slot = sceneObject().GetComponent<Slot>();
  slot_hooks::Subscribe(*this);
}

void VuvazUzedCallbacks::OnDisable() { slot_hooks::Unsubscribe(*this); }
