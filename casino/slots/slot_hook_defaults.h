#pragma once

#include <string>

#include "casino/slots/slot_records.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

class Leveling;
class Scatters;
class Slot;

// What the game does on a machine's channels, shared by the adapters: experience for every spin,
// the progressive jackpot on "Jackpot" wins, the symbols' win animation, hiding the paylines when
// a spin starts, and a line in the machine's debug log. Its references are the machine (taken by
// the adapter when enabled) and the experience and jackpot keepers set in the scene; without a
// machine nothing happens.
struct SlotHookDefaults {
  engine::Ref<Slot> slot;
  engine::Ref<Leveling> leveling;
  engine::Ref<Scatters> scatters;

  void OnSlotUpdate() {}
  void OnSlotStateChangeFrom(SlotState state) const;
  void OnSlotStateChangeTo(SlotState state) const;
  void OnSpinBegin(const SlotWinDataPtr& lastWin) const;
  void OnSpinInsufficentCredits() const { Log("OnSpinInsufficentCredits Callback"); }
  void OnReelLand(int /*reel*/) {}
  void OnSpinSnap() const { Log("OnSpinSnap Callback"); }
  void OnSpinDone(int /*totalWon*/, int /*totalBet*/) const { Log("OnSpinDone Callback"); }
  void OnSpinDoneNoWins() const { Log("OnSpinDoneNoWins Callback"); }
  // A "Jackpot" win (exactly that name) of 5, 6 or 7 matches pays progressive counter
  // matches - 5, which restarts; any other win keeps its pay.
  void OnLineWinComputed(const SlotWinDataPtr& win) const;
  void OnLineWinDisplayed(const SlotWinDataPtr& win, bool firstLoop) const;
  void OnAllWinsComputed(SlotWinSpin /*totals*/, int /*multiple*/) const { Log("OnAllWinsComputed Callback"); }
  void OnScatterSymbolLanded(const engine::Ref<engine::SceneObject>& symbol, int count) const;
  void OnScatterSymbolHit(const SlotScatterHitData& /*hit*/) const { Log("OnScatterSymbolHit Callback"); }
  void OnAnticipationScatterBegin(const SlotScatterHitData& /*hit*/) const {
    Log("OnAnticipationScatterBegin Callback");
  }
  // Also written to the engine's log whatever the machine's debug mode.
  void OnLinkedSymbolLanded(int reel, const std::string& linkName) const;
  void OnWinDisplayedCycle(int /*count*/) const { Log("OnWinDisplayedCycle Callback"); }
  void OnBeginCreditWinCountOff(int /*win*/) {}
  void OnCompletedCreditCountOff(int /*win*/) {}
  void OnSymbolReturningToPool(const engine::Ref<engine::SceneObject>& /*symbol*/) {}

  // To the machine's log, written only while its debug mode is set.
  void Log(const std::string& text) const;
};

// "win line <line> :: set: <name> (<index>) paid: <pay> matches: <matches>".
std::string SlotWinLine(const SlotWinData& win);
