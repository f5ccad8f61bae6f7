/*
 * Reports the scene machine's spins by comparing its state with that of the frame before. The
 * change into turning prints the bet; the change out of it prints the grid, the wins, any jackpot
 * counters and the totals, in that order. Between frames only the last state and whether the
 * machine was present are kept; the rest is read from the components when a change is seen.
 */
#include "apps/game/slots_view.h"

#include <cstddef>
#include <string>

#include "apps/game/watched_components.h"
#include "casino/slots/leveling.h"
#include "casino/slots/scatters.h"
#include "casino/slots/slot.h"
#include "casino/slots/slot_compute.h"
#include "casino/slots/slot_credits.h"
#include "casino/slots/slot_hud_text.h"
#include "engine/text/number_format.h"

namespace {

// Both states count as one turn, so passing from spinning to snapping prints nothing.
bool Turning(SlotState state) { return state == SlotState::spinning || state == SlotState::snapping; }

std::string SymbolName(const Slot& slot, int index) {
  // The range is checked before the prefab is read; a negative or too large index or an empty
  // prefab slot shows as "?".
  const bool known = index >= 0 && static_cast<std::size_t>(index) < slot.symbolPrefabs.size() &&
                     slot.symbolPrefabs[static_cast<std::size_t>(index)];
  return known ? slot.symbolPrefabs[static_cast<std::size_t>(index)]->name() : "?";
}

std::string Row(const Slot& slot, const SlotGrid& window, std::size_t row) {
  std::string text;
  // The window is indexed by reel, then row: reels {1, 2, 3} and {4, 5, 6} give symbols 1 and 4
  // for row 0.
  for (const auto& reel : window) {
    text += text.empty() ? "" : " ";
    text += row < reel.size() ? SymbolName(slot, reel[row]) : "?";
  }
  return text;
}

// The game scene's machine, the one machine named as it is.
engine::Ref<Slot> SceneMachine(const WatchedComponents& watched) {
  for (const engine::Ref<Slot>& slot : watched.All<Slot>()) {
    if (slot->sceneObject().name() == kSceneMachineName) return slot;
  }
  return {};
}

std::string Counters(const Scatters& scatters) {
  const engine::Culture culture = JackpotCulture();
  std::string text;
  for (int i = 0; i < Scatters::kCounters; ++i)
    text += (text.empty() ? "" : " ") + engine::ToText(scatters.GetScatter(i), "C", culture);
  return text;
}

}  // namespace

SlotsView::SlotsView(std::FILE* out) : out_(out), watched_(WatchKinds<Slot, Scatters, Leveling>()) {}

void SlotsView::Observe() {
  const engine::Ref<Slot> slot = SceneMachine(watched_);
  if (!slot) {
    present_ = false;
    return;
  }
  // On first sight the machine's present state stands in for the earlier one, so a machine found
  // in mid-spin prints no bet line, though its stop is still reported.
  const SlotState was = present_ ? state_ : slot->state;
  present_ = true;
  // Saved ahead of the returns below, so that each change is seen in one frame only.
  state_ = slot->state;
  const engine::Ref<SlotCredits> credits = slot->refs.credits;
  if (!Turning(was) && Turning(state_) && credits) {
    Print("spin bet " + std::to_string(credits->betPerLine) + " on " + std::to_string(credits->linesPlayed) + " lines");
  }
  // Passes only in the frame where the turning has ended.
  if (!Turning(was) || Turning(state_)) return;

  const SlotGrid window = slot->getResultArray();
  for (std::size_t row = 0; row < static_cast<std::size_t>(slot->windowRows()); ++row)
    Print("grid " + Row(*slot, window, row));
  bool jackpot = false;
  if (slot->refs.compute) {
    for (const SlotWinDataPtr& win : slot->refs.compute->lineResultData) {
      if (!win) continue;
      Print("win " + win->readout);
      // Gathered over all the wins, so several jackpot lines still print the counters once, after
      // the last win.
      jackpot = jackpot || win->setName == "Jackpot";
    }
  }
  const engine::Ref<Scatters> scatters = watched_.First<Scatters>();
  if (jackpot && scatters) Print("jackpot counters " + Counters(*scatters));
  // A spin without a win still gets its line, and a machine without a compute component reports 0.
  if (credits)
    Print("won " + std::to_string(slot->refs.compute ? slot->refs.compute->slotWinSpin.totalWonAdjusted : 0));
  if (const engine::Ref<Leveling> leveling = watched_.First<Leveling>())
    Print("level " + std::to_string(leveling->GetLevel()) + " (" + std::to_string(leveling->currentXP) + " xp)");
  if (credits) Print("balance " + std::to_string(credits->totalCredits()));
}

void SlotsView::Print(std::string_view text) const {
  std::fprintf(out_, "slots: %.*s\n", static_cast<int>(text.size()), text.data());
  std::fflush(out_);
}
