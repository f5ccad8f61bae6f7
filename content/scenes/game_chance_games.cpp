/*
 * Links a chance-game trigger, on an object of its own, to a slot machine and returns the trigger
 * to the caller.
 */
#include "content/scenes/game_chance_games.h"

#include "casino/slots/chance_trigger_observer_event.h"
#include "casino/slots/slot.h"
#include "engine/core/scene_object.h"

namespace content {

SolvaneGames::ChanceTriggerObserverEvent& BindChanceGames(engine::Scene& scene, Slot& machine) {
  auto& trigger = scene.CreateObject("_ChanceGames").AddComponent<SolvaneGames::ChanceTriggerObserverEvent>();
  // The reference is tested on each call, so a trigger that outlives the machine does nothing.
  trigger._onChanceGameTriggered.Bind([slot = engine::Ref(machine)] {
    if (slot) slot->spinWaitForResult(true);
  });
  return trigger;
}

}  // namespace content
