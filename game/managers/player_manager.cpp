/*
 * Keeps a player's profile, actor and betting choices together across scenes. The actor arrives
 * through the registerPlayer event, and from then on Update copies the profile's balance into its
 * character each frame. Betting dialogs hand over their toggle group, and the chosen index is
 * counted among the toggles the panel shows. At game over the score is posted and the character
 * and profile are saved.
 */
#include "game/managers/player_manager.h"

#include <algorithm>

#include "action/actor_character_data.h"
#include "action/quarn_actor.h"
#include "engine/core/find.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "foundation/events/actor_events.h"
#include "foundation/events/game_events.h"
#include "game/managers/user_manager.h"
#include "game/player/player_character.h"
#include "game/player_info.h"

namespace SolvaneGames::Managers {

using Events::GameEvents;

// The user manager is looked up once; if none exists yet the reference stays empty and OnGameOver
// skips the leaderboard. The bet choices go back to -1 whatever values the scene gave them.
void PlayerManager::Awake() {
  if (dontDestroyOnLoad) engine::DontDestroyOnLoad(sceneObject());
  userManager = engine::FindObjectOfType<UserManager>();
  slotBetIndex = -1;
  paylinesIndex = -1;
  pokerBet = -1;
}

// Each Add here has its Remove in OnDisable, so a disabled manager takes no new actor and saves
// nothing at game over.
void PlayerManager::OnEnable() {
  ActorEvents::registerPlayer.Add(*this, &PlayerManager::OnRegisterPlayer);
  GameEvents::Gameplay::gameOver.Add(*this, &PlayerManager::OnGameOver);
  GameEvents::Player::savePlayerCharacter.Add(*this, &PlayerManager::SavePlayerCharacter);
}

void PlayerManager::OnDisable() {
  ActorEvents::registerPlayer.Remove(*this, &PlayerManager::OnRegisterPlayer);
  GameEvents::Gameplay::gameOver.Remove(*this, &PlayerManager::OnGameOver);
  GameEvents::Player::savePlayerCharacter.Remove(*this, &PlayerManager::SavePlayerCharacter);
}

void PlayerManager::Update() { CashOut(); }

std::int32_t PlayerManager::credits() const { return playerInfo ? playerInfo->credits : 0; }

// Without the clamp, AddCredits(-50) would ask listeners for an increase of -50; with it they are
// still called, but with 0.
void PlayerManager::AddCredits(std::int32_t value) {
  GameEvents::Player::playerCreditsIncrease.Raise(std::max(value, 0));
}

void PlayerManager::SubtractCredits(std::int32_t value) {
  GameEvents::Player::playerCreditsDecrease.Raise(std::max(value, 0));
}

void PlayerManager::SetCurrentCredits(std::int32_t value) {
  if (playerInfo) playerInfo->credits = std::max(value, 0);
}

// False means either that there is no profile or that the profile's own save returned false.
bool PlayerManager::SavePlayerCredits() { return playerInfo && playerInfo->SavePlayerCredits(); }

void PlayerManager::SavePlayerCharacter() {
  if (!playerInfo) return;
  if (const engine::Ref<PlayerCharacter> character = engine::FindObjectOfType<PlayerCharacter>()) {
    playerInfo->SaveCharacterData(character->data);
  }
  playerInfo->SavePlayerData();
}

void PlayerManager::ResetGameData() {
  if (playerInfo) {
    playerInfo->playerAttacks = 0;
    playerInfo->enemyKills = 0;
    playerInfo->actionEarnings = 0;
    playerInfo->slotEarnings = 0;
    playerInfo->score = 0.0f;
  }
  if (actor && actor->character) actor->character->score = 0;
}

// One-way copy: a value written to premiumCurrency elsewhere is overwritten by the next Update, so
// a balance change has to reach the profile.
void PlayerManager::CashOut() {
  if (actor && actor->character) actor->character->premiumCurrency = credits();
}

// The drop-down is searched from the root of the hierarchy, not just below the group. Each dialog
// leaves the other's cached choice alone, and a group with no toggle on stores -1.
void PlayerManager::CacheBet(const engine::Ref<engine::ToggleGroup>& toggleGroup) {
  if (!toggleGroup) return;
  engine::Transform& root = toggleGroup->transform().root();
  if (const auto payLines = root.GetComponentInChildren<engine::RichTextDropdown>()) {
    slotBetIndex = ActiveToggle(toggleGroup);
    paylinesIndex = payLines->value();
  } else {
    pokerBet = ActiveToggle(toggleGroup);
  }
}

// Judged by the objects' own active flags up to the group's object: a panel's enable step runs
// before its children come up, and counts the toggles as the running panel will show them.
std::vector<engine::Ref<engine::Toggle>> PlayerManager::BetToggles(
    const engine::Ref<engine::ToggleGroup>& toggleGroup) {
  if (!toggleGroup) return {};
  const engine::Transform& groupObject = toggleGroup->transform();
  std::vector<engine::Ref<engine::Toggle>> toggles = toggleGroup->GetComponentsInChildren<engine::Toggle>(true);
  // Climbs from the toggle to the group's object, whose own flag counts too: if it is off, the
  // list is empty. Objects above the group are not looked at. With toggles A, B and C and B
  // switched off, A and C remain, so C has index 1.
  std::erase_if(toggles, [&](const engine::Ref<engine::Toggle>& toggle) {
    for (const engine::Transform* step = &toggle->transform();; step = step->parent().get()) {
      if (!step->sceneObject().activeSelf()) return true;
      if (step == &groupObject) return false;
    }
  });
  return toggles;
}

std::int32_t PlayerManager::ActiveToggle(const engine::Ref<engine::ToggleGroup>& toggleGroup) {
  const std::vector<engine::Ref<engine::Toggle>> toggles = BetToggles(toggleGroup);
  const auto on = std::find_if(toggles.begin(), toggles.end(), [](const auto& toggle) { return toggle->isOn(); });
  return on == toggles.end() ? -1 : static_cast<std::int32_t>(on - toggles.begin());
}

// Posting reads the score from the profile in memory, so it does not depend on the save that
// follows.
void PlayerManager::OnGameOver() {
  if (userManager) userManager->LeaderboardsPost();
  SavePlayerCharacter();
}

}  // namespace SolvaneGames::Managers
