/*
 * Opens an Info dialog with the component's text when ShowMessage is called, directly or through
 * its registered message name.
 */
#include "game/dialogs/basic_message_dialog.h"

#include "game/dialogs/message_dialog_manager.h"
#include "game/localization/localization_manager.h"

void BasicMessageDialog::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("ShowMessage", &BasicMessageDialog::ShowMessage);
}

void BasicMessageDialog::ShowMessage() {
  const std::string title = LocalizationManager::GetLocalizedTextOrKey("attention");
  const engine::Ref<MessageDialog> dialog =
      MessageDialogManager::NewMessageDialog(title, messageText, MessageDialog::DialogTypes::Info, "");
  // The manager may return no dialog. The size is only stored here; the dialog's Update applies it
  // to the body.
  if (dialog) dialog->MessageFontSize = fontSize;
}
