#include "game/hud/player_currency_display.h"

#include "engine/core/find.h"
#include "engine/text/number_format.h"
#include "game/managers/player_manager.h"
#include "game/player_info.h"

using SolvaneGames::Managers::PlayerManager;

void PlayerCurrencyDisplay::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("UpdatePlayerCurrency", &PlayerCurrencyDisplay::UpdatePlayerCurrency);
}

void PlayerCurrencyDisplay::Awake() {
  if (!currencyField) currencyField = GetComponent<engine::Text>();
  playerManager = engine::FindObjectOfType<PlayerManager>();
}

void PlayerCurrencyDisplay::OnEnable() { InvokeRepeating("UpdatePlayerCurrency", 0.0f, refreshTime); }

// Delayed calls outlive a disable on this engine; the label refreshes only while enabled.
void PlayerCurrencyDisplay::OnDisable() { CancelInvoke("UpdatePlayerCurrency"); }

void PlayerCurrencyDisplay::UpdatePlayerCurrency() {
  // A scene without a player manager gets one from the UI manager, possibly after this label woke.
  if (!playerManager) playerManager = engine::FindObjectOfType<PlayerManager>();
  if (!currencyField || !playerManager || !playerManager->playerInfo) return;
  currencyField->text = engine::ToText(playerManager->playerInfo->credits, "N0");
}
