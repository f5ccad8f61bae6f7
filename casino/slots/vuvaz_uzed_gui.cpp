/*
 * Shows the machine's state as plain text, polling it each frame. Start finds the machine and does
 * a full refresh through updateUI; after that Update rewrites the win texts and the counters
 * according to the state, while bet, lines and level change only when updateUI is called.
 */
#include "casino/slots/vuvaz_uzed_gui.h"

#include <string>

#include "casino/slots/leveling.h"
#include "casino/slots/slot.h"
#include "casino/slots/slot_credits.h"
#include "casino/slots/slot_hud_text.h"
#include "casino/slots/slot_wins.h"
#include "game/ui_helpers.h"

void VuvazUzedGUI::Start() {
  slot = FindSceneMachine();
  // Must come before updateUI, which formats the counters with it.
  nfi = JackpotCulture();
  updateUI();
}

void VuvazUzedGUI::Update() {
  if (!slot) return;
  switch (slot->state) {
    case SlotState::spinning:
      SetLabel(won, "GOOD LUCK!");
      SetLabel(winReadout, "");
      break;
    case SlotState::playingwins: {
      const SlotWinDataPtr win = slot->refs.wins ? slot->refs.wins->currentWin : nullptr;
      // Returning here also skips the jackpot counters below for this frame and leaves the labels
      // as they were.
      if (!win) return;
      SetLabel(winReadout, slot->refs.wins->isBetweenWins() ? std::string() : win->readout);
      updateWonAndBalance();
      break;
    }
    default:
      SetLabel(won, "");
      SetLabel(winReadout, "");
  }
  ShowJackpots(scatters, {scatter5, scatter6, scatter7}, nfi);
}

void VuvazUzedGUI::updateUI() {
  const auto keeper = slot ? slot->refs.credits : engine::Ref<SlotCredits>();
  if (keeper) SetLabel(bet, std::to_string(keeper->totalBet()));
  updateWonAndBalance();
  if (keeper) SetLabel(lines, std::to_string(keeper->linesPlayed));
  if (leveling) SetLabel(level, std::to_string(leveling->GetLevel()));
  ShowJackpots(scatters, {scatter5, scatter6, scatter7}, nfi);
}

void VuvazUzedGUI::updateWonAndBalance() {
  if (!slot || !slot->refs.credits) return;
  SetLabel(won, std::to_string(slot->refs.credits->lastWin));
  SetLabel(credits, std::to_string(slot->refs.credits->totalCreditsReadout()));
}
