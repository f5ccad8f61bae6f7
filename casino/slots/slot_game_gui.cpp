/*
 * Turns the machine's state into label texts. Start finds the machine, builds the number format
 * and fills every readout once through UpdateUI. After that Update picks the labels by state each
 * frame, and the won and balance readouts are refreshed there only while wins are playing.
 */
#include "casino/slots/slot_game_gui.h"

#include <string>

#include "casino/slots/leveling.h"
#include "casino/slots/slot.h"
#include "casino/slots/slot_credits.h"
#include "casino/slots/slot_hud_text.h"
#include "casino/slots/slot_wins.h"
#include "foundation/ui/canvas_group_transition.h"
#include "game/ui_helpers.h"

void SlotGameGUI::Start() {
  if (!_slot) _slot = sceneObject().transform().root().sceneObject().GetComponentInChildren<Slot>();
  _nfi = JackpotCulture();
  UpdateUI();
}

void SlotGameGUI::Update() {
  if (!_slot) return;
  switch (_slot->state) {
    case SlotState::spinning:
      SetLabel(_won, "GOOD LUCK!");
      if (_winReadout) {
        if (const auto fade = _winReadout->sceneObject().GetComponent<CanvasGroupTransition>()) fade->SetEnabled(true);
      }
      break;
    case SlotState::playingwins: {
      const SlotWinDataPtr win = _slot->refs.wins ? _slot->refs.wins->currentWin : nullptr;
      // With no current win the frame ends here, leaving the labels as they were and skipping the
      // counters too.
      if (!win) return;
      // The readout is blanked between two wins, so that each one appears anew.
      if (_slot->refs.wins->isBetweenWins()) {
        SetLabel(_winReadout, "");
      } else if (_winReadout) {
        _winReadout->text = win->readout;
        _winReadout->sceneObject().SetActive(true);
      }
      UpdateWon();
      // Repeated each frame because totalCreditsReadout includes the part of the win counted so
      // far, which makes the balance climb with the count.
      UpdateBalance();
      break;
    }
    default:
      SetLabel(_winReadout, "");
  }
  UpdateCounters();
}

void SlotGameGUI::UpdateUI() {
  const auto credits = _slot ? _slot->refs.credits : engine::Ref<SlotCredits>();
  if (credits) SetLabel(_bet, TaggedReadout("BET", credits->totalBet()));
  UpdateWon();
  UpdateBalance();
  if (credits) SetLabel(_lines, TaggedReadout("LINES", credits->linesPlayed));
  if (_leveling) SetLabel(_level, std::to_string(_leveling->GetLevel()));
  UpdateCounters();
}

void SlotGameGUI::UpdateWon() {
  if (_slot && _slot->refs.credits) SetLabel(_won, TaggedReadout("WON", _slot->refs.credits->lastWin));
}

void SlotGameGUI::UpdateBalance() {
  if (_slot && _slot->refs.credits) SetLabel(_credits, std::to_string(_slot->refs.credits->totalCreditsReadout()));
}

void SlotGameGUI::UpdateCounters() { ShowJackpots(_scatters, {_scatter5, _scatter6, _scatter7}, _nfi); }
