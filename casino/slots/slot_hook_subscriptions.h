/*
 * Connects an adapter to the machine's channels through a single table, so that adding and
 * removing go through the same pairs of channel and handler. ForEachSubscription passes each pair
 * to a visitor; Subscribe's visitor adds the handler and Unsubscribe's removes it. The channels
 * are static members of Slot, so a subscription belongs to the class and not to one machine.
 */
#pragma once

#include "casino/slots/slot.h"
#include "casino/slots/slot_hook_defaults.h"

namespace slot_hooks {

// Every channel an adapter hears, with its handler, in subscription order: `visit(name, channel,
// handler)`. The handlers are taken as `&Hooks::Name`, so a virtual one reaches the override.
template <class Hooks, class Visit>
void ForEachSubscription(Visit&& visit) {
  // Hooks needs an accessible, non-overloaded member for each name in this table, or the template
  // does not compile. An event missing from the table would be neither added nor removed.
  visit("OnSlotStateChangeTo", Slot::OnSlotStateChangeTo, &Hooks::OnSlotStateChangeTo);
  visit("OnSlotStateChangeFrom", Slot::OnSlotStateChangeFrom, &Hooks::OnSlotStateChangeFrom);
  visit("OnSpinBegin", Slot::OnSpinBegin, &Hooks::OnSpinBegin);
  visit("OnSpinInsufficentCredits", Slot::OnSpinInsufficentCredits, &Hooks::OnSpinInsufficentCredits);
  visit("OnSpinSnap", Slot::OnSpinSnap, &Hooks::OnSpinSnap);
  visit("OnSpinDone", Slot::OnSpinDone, &Hooks::OnSpinDone);
  visit("OnSpinDoneNoWins", Slot::OnSpinDoneNoWins, &Hooks::OnSpinDoneNoWins);
  visit("OnReelLand", Slot::OnReelLand, &Hooks::OnReelLand);
  visit("OnLineWinComputed", Slot::OnLineWinComputed, &Hooks::OnLineWinComputed);
  visit("OnLineWinDisplayed", Slot::OnLineWinDisplayed, &Hooks::OnLineWinDisplayed);
  visit("OnAllWinsComputed", Slot::OnAllWinsComputed, &Hooks::OnAllWinsComputed);
  visit("OnScatterSymbolHit", Slot::OnScatterSymbolHit, &Hooks::OnScatterSymbolHit);
  visit("OnAnticipationScatterBegin", Slot::OnAnticipationScatterBegin, &Hooks::OnAnticipationScatterBegin);
  visit("OnScatterSymbolLanded", Slot::OnScatterSymbolLanded, &Hooks::OnScatterSymbolLanded);
  visit("OnWinDisplayedCycle", Slot::OnWinDisplayedCycle, &Hooks::OnWinDisplayedCycle);
  visit("OnLinkedSymbolLanded", Slot::OnLinkedSymbolLanded, &Hooks::OnLinkedSymbolLanded);
  visit("OnBeginCreditWinCountOff", Slot::OnBeginCreditWinCountOff, &Hooks::OnBeginCreditWinCountOff);
  visit("OnCompletedCreditCountOff", Slot::OnCompletedCreditCountOff, &Hooks::OnCompletedCreditCountOff);
  visit("OnSymbolReturningToPool", Slot::OnSymbolReturningToPool, &Hooks::OnSymbolReturningToPool);
}

// Subscribes or removes every handler of the adapter.
template <class Hooks>
void Subscribe(Hooks& hooks) {
  // The channel is taken by reference so that the handler lands in Slot's own channel and not in a
  // copy. The name is only a label for visitors and is ignored here.
  ForEachSubscription<Hooks>([&hooks](const char*, auto& channel, auto handler) { channel.Add(hooks, handler); });
}
// Give it the same object and the same Hooks type as Subscribe, since the type decides which
// member functions the handlers name.
template <class Hooks>
void Unsubscribe(Hooks& hooks) {
  ForEachSubscription<Hooks>([&hooks](const char*, auto& channel, auto handler) { channel.Remove(hooks, handler); });
}

}  // namespace slot_hooks
