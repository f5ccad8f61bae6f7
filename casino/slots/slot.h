#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "casino/slots/slot_config.h"
#include "casino/slots/slot_grid.h"
#include "casino/slots/slot_records.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

class SlotReel;

// The slot machine: owns its configuration, makes its reels, keeps its state, starts and stops
// spins, computes the result when the last reel lands, hands wins to its credit keeper and win
// display, and announces every step on its static channels (shared by all machines).
class Slot : public engine::Behaviour, public SlotConfig {
  ENGINE_COMPONENT(Slot)

 public:
  static inline engine::Event<SlotState> OnSlotStateChangeTo;
  static inline engine::Event<SlotState> OnSlotStateChangeFrom;
  // The win the display showed last, or none.
  static inline engine::Event<SlotWinDataPtr> OnSpinBegin;
  static inline engine::Event<> OnSpinInsufficentCredits;
  static inline engine::Event<int> OnReelLand;
  static inline engine::Event<> OnSpinSnap;
  // Total won, total bet.
  static inline engine::Event<int, int> OnSpinDone;
  static inline engine::Event<> OnSpinDoneNoWins;
  static inline engine::Event<int> OnBeginCreditWinCountOff;
  static inline engine::Event<int> OnBeginCreditBonusCountOff;
  static inline engine::Event<int> OnCompletedCreditCountOff;
  static inline engine::Event<> OnCompletedBonusCreditCountOff;
  static inline engine::Event<SlotWinDataPtr> OnLineWinComputed;
  static inline engine::Event<SlotWinDataPtr, bool> OnLineWinDisplayed;
  static inline engine::Event<SlotWinDataPtr> OnBeginDelayBetweenLineWinDisplayed;
  // The totals and the total won over the total bet.
  static inline engine::Event<SlotWinSpin, int> OnAllWinsComputed;
  // Reel key, chain name.
  static inline engine::Event<int, std::string> OnLinkedSymbolLanded;
  static inline engine::Event<SlotScatterHitData> OnScatterSymbolHit;
  static inline engine::Event<engine::Ref<engine::SceneObject>, int> OnScatterSymbolLanded;
  static inline engine::Event<SlotScatterHitData> OnAnticipationScatterBegin;
  static inline engine::Event<int> OnWinDisplayedCycle;
  static inline engine::Event<int> OnIncrementLinesPlayed;
  static inline engine::Event<int> OnDecrementLinesPlayed;
  static inline engine::Event<int> OnIncrementBetPerLine;
  static inline engine::Event<int> OnDecrementBetPerLine;
  static inline engine::Event<engine::Ref<engine::SceneObject>> OnSymbolReturningToPool;

  // Run-time state.
  SlotState state = SlotState::ready;
  // Reel key (0-based) → the reel numbered key + 1.
  std::map<int, engine::Ref<SlotReel>> reels;
  // Per symbol index, the idle pooled symbols and win boxes.
  std::vector<std::vector<engine::Ref<engine::SceneObject>>> pool;
  std::vector<std::vector<engine::Ref<engine::SceneObject>>> poolWinbox;
  engine::Ref<engine::SceneObject> poolContainer;
  engine::Ref<engine::SceneObject> poolWinboxContainer;
  // Kept with the machine; nothing reads it.
  int percision = 0;
  SlotComponents refs;
  // A spin's result supplied from outside; empty when none is held.
  SlotGrid suppliedResult;
  // Symbols forced into the window when a reel lands; -1 means none.
  SlotGrid frozenPositions;
  bool useSuppliedResult = false;
  bool waitingForResult = false;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // The machine's one button: starts a spin (a free one places no bet), snaps a spinning one,
  // cuts a win display short.
  void spin(bool freeSpin = false);
  // Starts a spin whose reels spin on until supplyResultToSpin; ignored while spinning.
  void spinWaitForResult(bool freeSpin = false);
  void spinWithResult(const SlotGrid& result, bool freeSpin = false);
  void supplyResultToSpin(const SlotGrid& result);
  // Ends a wait for a supplied result: the reels draw their own symbols.
  void endWaitingForResult();
  // Raises the change from the old state, sets it, raises the change to the new one.
  void setState(SlotState newState);
  void resetFrozenPositions();
  // The evaluated window now, by [reel key][row].
  SlotGrid getResultArray() const;
  // Rows of the evaluated window.
  int windowRows() const { return reelHeight - 2 * reelIndent; }

  engine::Ref<engine::SceneObject> getSymbolFromPool(int symbolIndex);
  void returnSymbolToPool(const engine::Ref<engine::SceneObject>& symbol);
  engine::Ref<engine::SceneObject> getWinboxFromPool(int symbolIndex);
  void returnWinboxToPool(const engine::Ref<engine::SceneObject>& winbox, int symbolIndex);
  // Copies of the symbol on all reels together.
  int getSymbolCountCurrentlyTotal(int index) const;

  void computedWinLine(const SlotWinDataPtr& data) { OnLineWinComputed.Raise(data); }
  void displayedWinLine(const SlotWinDataPtr& data, bool isFirstLoop) { OnLineWinDisplayed.Raise(data, isFirstLoop); }
  void reelLanded(int reelIndex) { OnReelLand.Raise(reelIndex); }
  void scatterSymbolLanded(const engine::Ref<engine::SceneObject>& symbol, int scatterCount) {
    OnScatterSymbolLanded.Raise(symbol, scatterCount);
  }
  void scatterSymbolHit(const SlotScatterHitData& hit) { OnScatterSymbolHit.Raise(hit); }
  void beginCreditWinCountOff(int totalWin) { OnBeginCreditWinCountOff.Raise(totalWin); }
  void beginCreditBonusCountOff(int totalWin) { OnBeginCreditBonusCountOff.Raise(totalWin); }
  void completedBonusCreditCountOff() { OnCompletedBonusCreditCountOff.Raise(); }
  void completedCreditCountOff(int totalWin) { OnCompletedCreditCountOff.Raise(totalWin); }
  void beginDelayOnWin(const SlotWinDataPtr& data) { OnBeginDelayBetweenLineWinDisplayed.Raise(data); }
  void anticipationScatterBegin(const SlotScatterHitData& hit) { OnAnticipationScatterBegin.Raise(hit); }
  void completedWinDisplayCycle(int count) { OnWinDisplayedCycle.Raise(count); }
  void incrementedBet(int bet) { OnIncrementBetPerLine.Raise(bet); }
  void decrementedBet(int bet) { OnDecrementBetPerLine.Raise(bet); }
  void incrementedLinesPlayed(int linesPlayed) { OnIncrementLinesPlayed.Raise(linesPlayed); }
  void decrementedLinesPlayed(int linesPlayed) { OnDecrementLinesPlayed.Raise(linesPlayed); }
  void linkedSymbolLanded(int reel, const std::string& identifier) { OnLinkedSymbolLanded.Raise(reel, identifier); }

  // Written only while debugMode is set.
  void log(std::string_view text) const;
  void logError(std::string_view text) const;
  void logConfigError(std::string_view text) const;

 private:
  void snap();
  void calculateWins();
  void OnReelDone(int reelIndex);
  void buildPools();
  void buildSymbolPool();
  void buildWinboxPool();
  void destroyPools();
  // A copy of the template, scaled by the machine, inactive under `parent`.
  engine::Ref<engine::SceneObject> makeCopy(const engine::Ref<engine::SceneObject>& original,
                                            engine::Transform& parent);
  // Refuses, with an error line, a grid that misses a reel or a window row or names no symbol.
  bool acceptsGrid(const SlotGrid& result) const;

  bool created_ = false;
  bool poolsBuilt_ = false;
};
