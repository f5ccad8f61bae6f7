#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "casino/slots/slot_records.h"
#include "casino/slots/slot_window_pays.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"

class Slot;

// The machine's win computation over the landed window: which paylines pay for which symbol
// set, which scatter sets pay, which chains stand; each win is announced through the machine.
class SlotCompute : public engine::Behaviour {
  ENGINE_COMPONENT(SlotCompute)

 public:
  // The wins of the last evaluated spin: lines by ascending number, then scatter sets.
  std::vector<SlotWinDataPtr> lineResultData;
  SlotWinSpin slotWinSpin;
  engine::Ref<Slot> slot;
  // Keep only the best paying line, chosen before any win is announced.
  bool payHighestLineWinOnly = false;

  void Start() override;

  SlotWinSpin calculateAllLinesWins();

 private:
  // The line's best win, not yet announced; none when it pays nothing.
  SlotWinDataPtr lineWin(int lineNumber);
  // Appends the win, counts it, and announces it; the adjusted total takes the pay the
  // handlers left.
  void announce(SlotWinDataPtr win);
  // A record for a new win: one of an earlier spin that nobody else holds any longer, emptied,
  // or else a new one, so that steady play allocates nothing for its wins.
  SlotWinDataPtr freshWin(int lineNumber);
  // Keeps the record for a later win when nobody else holds it.
  void recycle(SlotWinDataPtr win);
  const std::string& nameOf(int setIndex) const;
  // The set's name in upper case for the readouts, cased again only when the name changes.
  const std::string& upperNameOf(int setIndex);
  void calculateScatterPays();
  void calculateLinkedSymbols();
  // Reads the landed symbols and their indices once, for every line, set and chain to look up.
  void readWindow(int linesPlayed);
  // The index read by readWindow; -1 outside the reels.
  int landedSymbol(int reelKey, int position) const;
  // The symbol read by readWindow; none outside the reels.
  engine::Ref<engine::SceneObject> objectAt(int reelKey, int position) const;
  const std::vector<int>& paysOf(int setIndex) const;
  int betPerLine() const;

  // The machine, looked up at the start of each evaluation and read only during it.
  Slot* machine_ = nullptr;
  // Kept between spins so that an evaluation allocates only for the wins it makes.
  SlotWindowPays pays_;
  std::vector<int> windowSymbols_;
  std::vector<engine::Ref<engine::SceneObject>> windowObjects_;
  int reels_ = 0;
  int height_ = 0;
  // The bet per line of the spin being evaluated.
  int bet_ = 0;
  SlotLineMatch best_;
  std::vector<SlotWinDataPtr> spareWins_;
  // By set index: the name as last read, and its upper-case form.
  std::vector<std::pair<std::string, std::string>> upperNames_;
};
