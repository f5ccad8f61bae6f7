/*
 * Offers the machine's moments to scene content as events without arguments, one for each handler
 * overridden here. Subscribing and unsubscribing are inherited from SlotGameCallbacks, so the
 * events follow the machine's channels only while the component is enabled. OnSlotUpdate and the
 * two state change handlers are not overridden and go straight to the base reaction.
 */
#pragma once

#include <string>

#include "casino/slots/slot_game_callbacks.h"
#include "engine/core/component_type.h"
#include "engine/core/scene_event.h"

namespace SolvaneGames {

// The game's adapter: each handler first raises the scene event of its name, so that scene
// content can attach sounds, effects and UI reactions, then reacts as SlotGameCallbacks does.
class SlotGameEvents : public SlotGameCallbacks {
  ENGINE_COMPONENT(SlotGameEvents)

 public:
  // To add an event, declare it here, override the handler of the same name below and invoke the
  // event there before calling the base; an event without that override is never raised.
  engine::SceneEvent<> onSpinBegin;
  engine::SceneEvent<> onSpinInsufficentCredits;
  engine::SceneEvent<> onSpinSnap;
  engine::SceneEvent<> onSpinDone;
  engine::SceneEvent<> onSpinDoneNoWins;
  engine::SceneEvent<> onReelLand;
  engine::SceneEvent<> onScatterSymbolHit;
  engine::SceneEvent<> onAnticipationScatterBegin;
  // Raised also while the machine snaps.
  engine::SceneEvent<> onScatterSymbolLanded;
  engine::SceneEvent<> onLinkedSymbolLanded;
  engine::SceneEvent<> onSymbolReturningToPool;
  engine::SceneEvent<> onLineWinComputed;
  engine::SceneEvent<> onAllWinsComputed;
  engine::SceneEvent<> onLineWinDisplayed;
  engine::SceneEvent<> onWinDisplayedCycle;
  engine::SceneEvent<> onBeginCreditWinCountOff;
  engine::SceneEvent<> onCompletedCreditCountOff;

  // The signatures must match the virtual ones in SlotGameCallbacks; override makes the compiler
  // reject a mismatch that would otherwise leave the handler uncalled.
  void OnSpinBegin(SlotWinDataPtr lastWin) override;
  void OnSpinInsufficentCredits() override;
  void OnReelLand(int reel) override;
  void OnSpinSnap() override;
  void OnSpinDone(int totalWon, int totalBet) override;
  void OnSpinDoneNoWins() override;
  void OnLineWinComputed(SlotWinDataPtr win) override;
  void OnLineWinDisplayed(SlotWinDataPtr win, bool firstLoop) override;
  void OnAllWinsComputed(SlotWinSpin totals, int multiple) override;
  void OnScatterSymbolLanded(engine::Ref<engine::SceneObject> symbol, int count) override;
  void OnScatterSymbolHit(SlotScatterHitData hit) override;
  void OnAnticipationScatterBegin(SlotScatterHitData hit) override;
  void OnLinkedSymbolLanded(int reel, std::string linkName) override;
  void OnWinDisplayedCycle(int count) override;
  void OnBeginCreditWinCountOff(int win) override;
  void OnCompletedCreditCountOff(int win) override;
  void OnSymbolReturningToPool(engine::Ref<engine::SceneObject> symbol) override;
};

}  // namespace SolvaneGames
