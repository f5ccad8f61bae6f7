#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"

namespace SolvaneGames {

// The check box of a message dialog that remembers the player's hint choice: it stores the box's
// state as "True" or "False" under the dialog's hint key, on each change and each time it is
// enabled. A dialog without a hint key stores nothing.
class HintToggle : public engine::Behaviour {
  ENGINE_COMPONENT(HintToggle)

 public:
  void OnToggleChange();

  void OnEnable() override { OnToggleChange(); }

 private:
  static void RegisterMembers(engine::MemberTable& table);
};

}  // namespace SolvaneGames
