/*
 * Puts a scene event in front of each handler's normal reaction. A machine channel calls the
 * virtual handler, the override invokes its event, and the qualified call to SlotGameCallbacks
 * then passes the arguments on to the defaults. The qualification matters: an unqualified call
 * would reach the same override again and never end. The events take no arguments, so amounts,
 * reels and win data go only to the base handler.
 */
#include "casino/slots/slot_game_events.h"

#include <utility>

namespace SolvaneGames {

void SlotGameEvents::OnSpinBegin(SlotWinDataPtr lastWin) {
  onSpinBegin.Invoke();
  // Moving is fine here because the parameter is this handler's own copy and nothing reads it
  // afterwards.
  SlotGameCallbacks::OnSpinBegin(std::move(lastWin));
}

void SlotGameEvents::OnSpinInsufficentCredits() {
  onSpinInsufficentCredits.Invoke();
  SlotGameCallbacks::OnSpinInsufficentCredits();
}

void SlotGameEvents::OnReelLand(int reel) {
  onReelLand.Invoke();
  SlotGameCallbacks::OnReelLand(reel);
}

void SlotGameEvents::OnSpinSnap() {
  onSpinSnap.Invoke();
  SlotGameCallbacks::OnSpinSnap();
}

void SlotGameEvents::OnSpinDone(int totalWon, int totalBet) {
  onSpinDone.Invoke();
  SlotGameCallbacks::OnSpinDone(totalWon, totalBet);
}

void SlotGameEvents::OnSpinDoneNoWins() {
  onSpinDoneNoWins.Invoke();
  SlotGameCallbacks::OnSpinDoneNoWins();
}

void SlotGameEvents::OnLineWinComputed(SlotWinDataPtr win) {
  onLineWinComputed.Invoke();
  SlotGameCallbacks::OnLineWinComputed(std::move(win));
}

// firstLoop is not part of the event, so scene content hears a first showing and a repeat alike.
void SlotGameEvents::OnLineWinDisplayed(SlotWinDataPtr win, bool firstLoop) {
  onLineWinDisplayed.Invoke();
  SlotGameCallbacks::OnLineWinDisplayed(std::move(win), firstLoop);
}

void SlotGameEvents::OnAllWinsComputed(SlotWinSpin totals, int multiple) {
  onAllWinsComputed.Invoke();
  SlotGameCallbacks::OnAllWinsComputed(totals, multiple);
}

void SlotGameEvents::OnScatterSymbolLanded(engine::Ref<engine::SceneObject> symbol, int count) {
  onScatterSymbolLanded.Invoke();
  SlotGameCallbacks::OnScatterSymbolLanded(std::move(symbol), count);
}

void SlotGameEvents::OnScatterSymbolHit(SlotScatterHitData hit) {
  onScatterSymbolHit.Invoke();
  SlotGameCallbacks::OnScatterSymbolHit(std::move(hit));
}

void SlotGameEvents::OnAnticipationScatterBegin(SlotScatterHitData hit) {
  onAnticipationScatterBegin.Invoke();
  SlotGameCallbacks::OnAnticipationScatterBegin(std::move(hit));
}

void SlotGameEvents::OnLinkedSymbolLanded(int reel, std::string linkName) {
  onLinkedSymbolLanded.Invoke();
  SlotGameCallbacks::OnLinkedSymbolLanded(reel, std::move(linkName));
}

void SlotGameEvents::OnWinDisplayedCycle(int count) {
  onWinDisplayedCycle.Invoke();
  SlotGameCallbacks::OnWinDisplayedCycle(count);
}

void SlotGameEvents::OnBeginCreditWinCountOff(int win) {
  onBeginCreditWinCountOff.Invoke();
  SlotGameCallbacks::OnBeginCreditWinCountOff(win);
}

void SlotGameEvents::OnCompletedCreditCountOff(int win) {
  onCompletedCreditCountOff.Invoke();
  SlotGameCallbacks::OnCompletedCreditCountOff(win);
}

// The event comes before the base reaction, so a new step that must see the symbol before the
// defaults handle it belongs above the base call.
void SlotGameEvents::OnSymbolReturningToPool(engine::Ref<engine::SceneObject> symbol) {
  onSymbolReturningToPool.Invoke();
  SlotGameCallbacks::OnSymbolReturningToPool(std::move(symbol));
}

}  // namespace SolvaneGames
