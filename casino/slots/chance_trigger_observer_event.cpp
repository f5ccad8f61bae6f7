/*
 * Joins the game-wide chance request and the machines' win event to one flag, listening to both
 * only while the component is enabled.
 */
#include "casino/slots/chance_trigger_observer_event.h"

#include "casino/slots/slot.h"
#include "foundation/events/game_events.h"

namespace SolvaneGames {

using Events::GameEvents;

void ChanceTriggerObserverEvent::OnEnable() {
  Slot::OnAllWinsComputed.Add(*this, &ChanceTriggerObserverEvent::ReleaseTrigger);
  GameEvents::Chance::triggerChanceGame.Add(*this, &ChanceTriggerObserverEvent::OnTriggerChanceGame);
}

// A spin that ends while this is disabled does not release the flag, so requests stay dropped
// until a later spin does.
void ChanceTriggerObserverEvent::OnDisable() {
  Slot::OnAllWinsComputed.Remove(*this, &ChanceTriggerObserverEvent::ReleaseTrigger);
  GameEvents::Chance::triggerChanceGame.Remove(*this, &ChanceTriggerObserverEvent::OnTriggerChanceGame);
}

void ChanceTriggerObserverEvent::OnTriggerChanceGame() {
  if (_isTriggered) return;
  _isTriggered = true;
  _onChanceGameTriggered.Invoke();
}

void ChanceTriggerObserverEvent::ReleaseTrigger(SlotWinSpin /*totals*/, int /*factor*/) { _isTriggered = false; }

}  // namespace SolvaneGames
