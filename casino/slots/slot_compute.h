#pragma once

#include <optional>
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
  void announce(const SlotWinDataPtr& win);
  void calculateScatterPays();
  void calculateLinkedSymbols();
  // Reads the symbol indices of the landed reels once, for every line and set to look up.
  void readWindow();
  // The index read by readWindow; -1 outside the reels.
  int landedSymbol(int reelKey, int position) const;
  int symbolAt(int reelKey, int position) const;
  engine::Ref<engine::SceneObject> objectAt(int reelKey, int position) const;
  const std::vector<int>& paysOf(int setIndex) const;
  int betPerLine() const;

  // Kept between spins so that an evaluation allocates only for the wins it makes.
  std::vector<int> windowSymbols_;
  std::vector<int> matchedKeys_;
  SlotLineMatch best_;
};
