/*
 * Turns a title, a message, a type and a hint key into a live dialog by cloning the registered
 * manager's template and filling in the clone's MessageDialog. Each failure returns an empty Ref,
 * so a caller has to test the result before using it.
 */
#include "game/dialogs/message_dialog_manager.h"

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

engine::Ref<MessageDialog> MessageDialogManager::NewMessageDialog(std::string_view title, std::string_view message,
                                                                  MessageDialog::DialogTypes type,
                                                                  std::string_view key) {
  if (title.empty() || message.empty()) return {};
  const engine::Ref<MessageDialogManager> manager = instance();
  if (!manager || !manager->messageDialogCanvasPrefab) {
    engine::Log::Error("No message dialog template to show \"{}\"", title);
    return {};
  }
  engine::SceneObject& canvas = engine::Instantiate(manager->messageDialogCanvasPrefab);
  canvas.SetName("_DialogMessageCanvas");
  const engine::Ref<MessageDialog> dialog = canvas.GetComponent<MessageDialog>();
  // The clone already exists at this point, so it is destroyed before giving up; otherwise a
  // canvas without a dialog would stay in the scene.
  if (!dialog) {
    engine::Log::Error("The message dialog template {} carries no MessageDialog", manager->messageDialogCanvasPrefab);
    engine::Destroy(canvas);
    return {};
  }
  dialog->DialogSetType(type);
  dialog->DialogSetTitle(title);
  dialog->DialogSetMessage(message);
  dialog->DialogSetHintKey(key);
  return dialog;
}
