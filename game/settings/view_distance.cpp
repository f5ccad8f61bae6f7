/*
 * Copies the slider's value into the profile held by the player manager; both managers are looked
 * up once, in Awake, and nothing is stored in the preferences here.
 */
#include "game/settings/view_distance.h"

#include "engine/core/find.h"
#include "engine/ui/slider.h"
#include "game/managers/player_manager.h"
#include "game/managers/user_manager.h"
#include "game/player_info.h"

void View_Distance::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("OnSliderChange", &View_Distance::OnSliderChange);
}

void View_Distance::Awake() {
  playerManager = engine::FindObjectOfType<SolvaneGames::Managers::PlayerManager>();
  userManager = engine::FindObjectOfType<UserManager>();
}

void View_Distance::OnSliderChange() {
  const engine::Ref<engine::Slider> slider = GetComponent<engine::Slider>();
  // The user manager is only a gate: nothing is read from it, yet without it the change is
  // dropped.
  if (!userManager || !slider || !playerManager || !playerManager->playerInfo) return;
  playerManager->playerInfo->viewDistance = slider->value();
}
