/*
 * A click starts one routine that asks, saves, logs out and quits, in that order, so frames keep
 * running while the player decides and while the save is out. Awake hooks up the click and looks
 * for both managers. Each is tested before use, so a scene without them still quits after a "yes".
 */
#include "game/shell/quit_game_button.h"

#include "backend/drennic_manager.h"
#include "engine/core/application.h"
#include "engine/core/find.h"
#include "engine/core/time.h"
#include "engine/text/casing.h"
#include "engine/ui/button.h"
#include "game/dialogs/message_dialog.h"
#include "game/dialogs/message_dialog_manager.h"
#include "game/localization/localization_manager.h"
#include "game/managers/player_manager.h"
#include "game/managers/user_manager.h"
#include "game/player_info.h"
#include "game/ui_helpers.h"

void QuitGameButton::Awake() {
  if (const engine::Ref<engine::Button> button = GetComponent<engine::Button>()) {
    button->onClick.AddListener(*this, &QuitGameButton::OnButtonClick);
  }
  playerManager = engine::FindObjectOfType<SolvaneGames::Managers::PlayerManager>();
  userManager = engine::FindObjectOfType<UserManager>();
}

void QuitGameButton::OnButtonClick() { StartRoutine(AskAndQuit()); }

engine::Routine QuitGameButton::AskAndQuit() {
  const engine::Ref<MessageDialog> dialog = MessageDialogManager::NewMessageDialog(
      engine::ToUpper(LocalizationManager::GetLocalizedTextOrKey("attention")), Localized("msg_gameExitConfirm"),
      MessageDialog::DialogTypes::Question, "");
  if (dialog) dialog->MessageFontSize = messageFontSize;
  const QuestionAnswer answer(dialog);
  while (!answer.answered()) co_await engine::NextFrame();
  if (!answer.yes()) co_return;

  const engine::Ref<SolvaneGames::PlayerInfo> profile = playerManager ? playerManager->playerInfo : nullptr;
  if (profile && profile->SavePlayerData()) {
    // The deadline is fixed before the wait begins: a save sent at 100 seconds is given up at 105.
    const float giveUpAt = engine::Time::realtimeSinceStartup() + kSaveWaitSeconds;
    co_await engine::Until([profile, giveUpAt] {
      // A value of -1 keeps the wait going; any other value ends it, as does the loss of the
      // profile, which is why it is tested again here.
      return !profile || profile->lastSaveSuccess != -1 || engine::Time::realtimeSinceStartup() >= giveUpAt;
    });
  }
  // Logging out comes after the wait, so the save has its outcome or its full five seconds before
  // the session ends.
  if (userManager && Drennic::DrennicManager::isAuthenticated()) userManager->LogoutUser();
  engine::Application::Quit();
}
