/*
 * Polls the toggle group every frame to set its own object's button, and hands a chosen group to
 * the player manager that Awake looked up.
 */
#include "game/menus/bet_watcher.h"

#include "engine/core/find.h"
#include "game/managers/player_manager.h"

void BetWatcher::Awake() { playerManager = engine::FindObjectOfType<SolvaneGames::Managers::PlayerManager>(); }

void BetWatcher::Start() { button = GetComponent<engine::Button>(); }

void BetWatcher::Update() {
  if (button) button->SetInteractable(betsToggleGroup && betsToggleGroup->AnyTogglesOn());
}

void BetWatcher::SetCasinoBet(const engine::Ref<engine::ToggleGroup>& toggleGroup) {
  if (playerManager) playerManager->CacheBet(toggleGroup);
}
