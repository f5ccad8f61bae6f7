/*
 * Awake finds the player manager; OnEnable then copies the bet and pay-line indices from its
 * profile into the controls.
 */
#include "game/menus/betting_dialog.h"

#include <vector>

#include "engine/core/find.h"
#include "engine/ui/toggle.h"
#include "game/managers/player_manager.h"
#include "game/player_info.h"

void BettingDialog::Awake() { playerManager = engine::FindObjectOfType<SolvaneGames::Managers::PlayerManager>(); }

void BettingDialog::OnEnable() {
  if (!playerManager || !playerManager->playerInfo) return;
  const SolvaneGames::PlayerInfo& profile = *playerManager->playerInfo;
  const std::vector<engine::Ref<engine::Toggle>> toggles =
      SolvaneGames::Managers::PlayerManager::BetToggles(betsToggleGroup);
  // The sign is tested before the cast, as -1 would become huge; with four toggles, 0 to 3 pass.
  if (profile.betAmountIndex >= 0 && static_cast<std::size_t>(profile.betAmountIndex) < toggles.size()) {
    toggles[static_cast<std::size_t>(profile.betAmountIndex)]->SetIsOn(true);
  }
  if (paylinesDropdown) paylinesDropdown->SetValue(profile.payLinesIndex);
}
