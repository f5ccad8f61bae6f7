/*
 * Carries a sound check box's state into the player's profile, through the player manager that
 * Awake looks up; without a box, manager or profile a change has no effect.
 */
#include "game/settings/sound_toggles.h"

#include "engine/core/find.h"
#include "engine/ui/toggle.h"
#include "game/managers/player_manager.h"

void SoundToggle::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("OnToggleChange", &SoundToggle::OnToggleChange);
}

void SoundToggle::Awake() { playerManager = engine::FindObjectOfType<SolvaneGames::Managers::PlayerManager>(); }

void SoundToggle::OnToggleChange() {
  const engine::Ref<engine::Toggle> box = GetComponent<engine::Toggle>();
  if (!box || !playerManager || !playerManager->playerInfo) return;
  SolvaneGames::PlayerInfo& profile = *playerManager->playerInfo;
  const bool on = box->isOn();
  // The member pointer given by the derived class picks the flag, so one handler serves both
  // enableMusic and enableActionSound.
  profile.*flag_ = on;
  profile.ToggleSound(channel_, on);
}
