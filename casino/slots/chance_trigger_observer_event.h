#pragma once

#include "casino/slots/slot_records.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/scene_event.h"

namespace SolvaneGames {

// Turns the game's chance-game requests into one scene event at a time: the first request is
// passed on, and every further one is dropped until some machine has computed all wins of a
// spin (won or not). The flag is set before the event runs, so a request raised from inside it
// is dropped too; disabling keeps it.
class ChanceTriggerObserverEvent : public engine::Behaviour {
  ENGINE_COMPONENT(ChanceTriggerObserverEvent)

 public:
  engine::SceneEvent<> _onChanceGameTriggered;
  bool _isTriggered = false;

  void OnTriggerChanceGame();
  void ReleaseTrigger(SlotWinSpin totals, int factor);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace SolvaneGames
