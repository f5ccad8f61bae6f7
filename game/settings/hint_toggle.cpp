/*
 * Writes a check box's state to the preference key named by the message dialog found among its
 * parents.
 */
#include "game/settings/hint_toggle.h"

#include "engine/storage/preferences.h"
#include "engine/ui/toggle.h"
#include "game/dialogs/message_dialog.h"
#include "game/profile/player_settings.h"

namespace SolvaneGames {

void HintToggle::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("OnToggleChange", &HintToggle::OnToggleChange);
}

void HintToggle::OnToggleChange() {
  const engine::Ref<engine::Toggle> box = GetComponent<engine::Toggle>();
  const engine::Ref<MessageDialog> dialog = GetComponentInParent<MessageDialog>(true);
  // The dialog is tested before its key is read, and a missing part ends the call without a write.
  if (!box || !dialog || dialog->HintKeyName().empty()) return;
  engine::Preferences::SetString(dialog->HintKeyName(), FlagText(box->isOn()));
}

}  // namespace SolvaneGames
