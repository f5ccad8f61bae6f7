#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/toggle_group.h"

namespace SolvaneGames::Managers {
class PlayerManager;
}

// The betting panel: each time it is enabled it starts from the profile's bet indices. A stored
// bet index outside the bet toggles switches none on; the pay-lines index is kept within the
// drop-down's options.
class BettingDialog : public engine::Behaviour {
  ENGINE_COMPONENT(BettingDialog)

 public:
  engine::Ref<engine::ToggleGroup> betsToggleGroup;
  engine::Ref<engine::RichTextDropdown> paylinesDropdown;
  engine::Ref<SolvaneGames::Managers::PlayerManager> playerManager;

  // The panel's fade calls it; it does nothing.
  virtual void OnFadeInComplete() {}

  void Awake() override;
  void OnEnable() override;

 private:
  static void RegisterMembers(engine::MemberTable& table) {
    table.RegisterMessage("OnFadeInComplete", &BettingDialog::OnFadeInComplete);
  }
};
