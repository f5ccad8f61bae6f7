#pragma once

#include <string>

#include "casino/slots/slot_hook_defaults.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"

// The machine's adapter to the game, placed on the machine's object: while enabled, each of the
// machine's channels it hears calls a virtual handler (in the order of slot_hook_subscriptions.h),
// whose default is the game's reaction. The channels are shared by all machines, so it hears every
// machine but acts through its own; only one jackpot-paying adapter may listen per scene.
class SlotGameCallbacks : public engine::Behaviour, public SlotHookDefaults {
  ENGINE_COMPONENT(SlotGameCallbacks)

 public:
  void OnEnable() override;
  void OnDisable() override;

  virtual void OnSlotUpdate() { SlotHookDefaults::OnSlotUpdate(); }
  virtual void OnSlotStateChangeFrom(SlotState state) { SlotHookDefaults::OnSlotStateChangeFrom(state); }
  virtual void OnSlotStateChangeTo(SlotState state) { SlotHookDefaults::OnSlotStateChangeTo(state); }
  virtual void OnSpinBegin(SlotWinDataPtr lastWin) { SlotHookDefaults::OnSpinBegin(lastWin); }
  virtual void OnSpinInsufficentCredits() { SlotHookDefaults::OnSpinInsufficentCredits(); }
  virtual void OnReelLand(int reel) { SlotHookDefaults::OnReelLand(reel); }
  virtual void OnSpinSnap() { SlotHookDefaults::OnSpinSnap(); }
  virtual void OnSpinDone(int totalWon, int totalBet) { SlotHookDefaults::OnSpinDone(totalWon, totalBet); }
  virtual void OnSpinDoneNoWins() { SlotHookDefaults::OnSpinDoneNoWins(); }
  virtual void OnLineWinComputed(SlotWinDataPtr win) { SlotHookDefaults::OnLineWinComputed(win); }
  virtual void OnLineWinDisplayed(SlotWinDataPtr win, bool firstLoop) {
    SlotHookDefaults::OnLineWinDisplayed(win, firstLoop);
  }
  virtual void OnAllWinsComputed(SlotWinSpin totals, int multiple) {
    SlotHookDefaults::OnAllWinsComputed(totals, multiple);
  }
  virtual void OnScatterSymbolLanded(engine::Ref<engine::SceneObject> symbol, int count) {
    SlotHookDefaults::OnScatterSymbolLanded(symbol, count);
  }
  virtual void OnScatterSymbolHit(SlotScatterHitData hit) { SlotHookDefaults::OnScatterSymbolHit(hit); }
  virtual void OnAnticipationScatterBegin(SlotScatterHitData hit) { SlotHookDefaults::OnAnticipationScatterBegin(hit); }
  virtual void OnLinkedSymbolLanded(int reel, std::string linkName) {
    SlotHookDefaults::OnLinkedSymbolLanded(reel, linkName);
  }
  virtual void OnWinDisplayedCycle(int count) { SlotHookDefaults::OnWinDisplayedCycle(count); }
  virtual void OnBeginCreditWinCountOff(int win) { SlotHookDefaults::OnBeginCreditWinCountOff(win); }
  virtual void OnCompletedCreditCountOff(int win) { SlotHookDefaults::OnCompletedCreditCountOff(win); }
  virtual void OnSymbolReturningToPool(engine::Ref<engine::SceneObject> symbol) {
    SlotHookDefaults::OnSymbolReturningToPool(symbol);
  }
};
