/*
 * Reacts to a slot machine's events by changing the objects its three references point to, and
 * keeps no results of its own between calls. A win record is changed in place, so a jackpot pay
 * written when the line is computed is part of the record from then on. Handlers that touch the
 * machine check for it first, and log text passes through Log, which drops it when there is no
 * machine.
 */
#include "casino/slots/slot_hook_defaults.h"

#include "casino/slots/leveling.h"
#include "casino/slots/scatters.h"
#include "casino/slots/slot.h"
#include "casino/slots/slot_credits.h"
#include "casino/slots/slot_lines.h"
#include "engine/anim/animator.h"
#include "engine/core/component_of.h"
#include "engine/core/log.h"

namespace {

constexpr const char* kJackpotSet = "Jackpot";
constexpr const char* kWinTrigger = "playwin";

void PlayWin(const engine::Ref<engine::SceneObject>& symbol) {
  // A symbol without an animator is passed over, so still artwork can take part in a win.
  if (const auto animator = engine::ComponentOf<engine::Animator>(symbol)) animator->SetTrigger(kWinTrigger);
}

}  // namespace

std::string SlotWinLine(const SlotWinData& win) {
  return "win line " + std::to_string(win.lineNumber) + " :: set: " + win.setName + " (" +
         std::to_string(win.setIndex) + ") paid: " + std::to_string(win.paid) +
         " matches: " + std::to_string(win.matches);
}

void SlotHookDefaults::Log(const std::string& text) const {
  if (slot) slot->log(text);
}

void SlotHookDefaults::OnSlotStateChangeFrom(SlotState state) const {
  Log("onSlotStateChangeFrom " + SlotStateName(state));
}

void SlotHookDefaults::OnSlotStateChangeTo(SlotState state) const {
  Log("OnSlotStateChangeTo " + SlotStateName(state));
}

void SlotHookDefaults::OnSpinBegin(const SlotWinDataPtr& /*lastWin*/) const {
  if (!slot) return;
  if (slot->refs.lines) slot->refs.lines->hideLines();
  // Experience follows the whole stake and is awarded as the spin begins, so wins and losses earn
  // the same.
  if (leveling && slot->refs.credits) leveling->AwardXp(slot->refs.credits->totalBet());
  Log("OnSpinBegin Callback");
}

void SlotHookDefaults::OnLineWinComputed(const SlotWinDataPtr& win) const {
  if (!slot || !win) return;
  Log("OnLineWinComputed Callback");
  // The range keeps matches - 5 between 0 and 2, the index of a progressive counter: 6 matches
  // select counter 1.
  if (win->setName == kJackpotSet && win->matches >= 5 && win->matches <= 7 && scatters) {
    const int counter = win->matches - 5;
    // The counter has to be read before it is reset, or the win would be paid the restarted
    // amount.
    win->setPaid(scatters->GetScatter(counter));
    scatters->ResetScatter(counter);
  }
  // Logged after the jackpot step so that the line shows the final pay.
  Log(SlotWinLine(*win));
}

void SlotHookDefaults::OnLineWinDisplayed(const SlotWinDataPtr& win, bool /*firstLoop*/) const {
  if (!slot || !win) return;
  for (const engine::Ref<engine::SceneObject>& symbol : win->symbols) PlayWin(symbol);
  Log("OnLineWinDisplayed Callback");
  Log(SlotWinLine(*win));
}

void SlotHookDefaults::OnScatterSymbolLanded(const engine::Ref<engine::SceneObject>& symbol, int /*count*/) const {
  // Landings during the snapping state play no animation.
  if (slot && slot->state != SlotState::snapping) PlayWin(symbol);
}

void SlotHookDefaults::OnLinkedSymbolLanded(int reel, const std::string& linkName) const {
  if (!slot) return;
  const std::string text = "OnLinkedSymbolLanded:" + std::to_string(reel) + " : " + linkName;
  Log(text);
  engine::Log::Info("{}", text);
}
