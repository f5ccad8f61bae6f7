#pragma once

#include <string>

#include "casino/slots/slot_records.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"

class Slot;

// The slot kit's own listener: while enabled it hears the machine's channels, the same ones as
// the game's adapters, and writes one line per event through the machine's debug log
// ("OnSpinDone Callback"), followed by the line of a win the event hands over. It changes
// nothing, so a machine logs its events without the game's hooks.
class SlotCallbacks : public engine::Behaviour {
  ENGINE_COMPONENT(SlotCallbacks)

 public:
  // The machine whose log is written; its own object's machine when left empty.
  engine::Ref<Slot> slot;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Log(const std::string& text) const;
  void LogWin(const SlotWinDataPtr& win) const;
  template <class Other>
  void LogWin(const Other& /*notAWin*/) const {}
};
