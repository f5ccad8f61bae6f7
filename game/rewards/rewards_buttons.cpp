/*
 * Opens the rewards screens through the UI manager found at the time of the call, and hooks two
 * button components to their click handlers as they wake. Without a UI manager the open calls do
 * nothing.
 */
#include "game/rewards/rewards_buttons.h"

#include "engine/core/find.h"
#include "game/managers/ui_manager.h"

namespace SolvaneGames::Rewards {

void OpenRewardsLeaderboard() {
  if (const engine::Ref<Managers::UIManager> ui = engine::FindObjectOfType<Managers::UIManager>()) {
    ui->SpawnRewardsLeaderboard();
  }
}

void OpenRewardsOnboarding() {
  if (const engine::Ref<Managers::UIManager> ui = engine::FindObjectOfType<Managers::UIManager>()) {
    ui->SpawnRewardsScreen();
  }
}

}  // namespace SolvaneGames::Rewards

namespace {

template <class Opener>
void BindToButton(Opener& opener) {
  // A button assigned beforehand is kept; otherwise the component's own object is searched, and if
  // it has none no listener is added.
  if (!opener.button) opener.button = opener.template GetComponent<engine::Button>();
  if (opener.button) opener.button->onClick.AddListener(opener, &Opener::OnButtonClick);
}

}  // namespace

void RewardsButton::Awake() { BindToButton(*this); }

void RewardsOnboardingButton::Awake() { BindToButton(*this); }
