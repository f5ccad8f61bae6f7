/*
 * Keeps a dialog's look in step with its fields: the setters store values, and Update applies
 * type, hint and font size every frame, so a change after creation shows at the next update.
 * Closing stops that layout and removes the object. The answer lives in a shared value that
 * QuestionAnswer also holds, so a waiting caller can read it after the dialog is gone.
 */
#include "game/dialogs/message_dialog.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "game/ui_helpers.h"

std::string MessageDialog::MessageTitle() const { return messageTitle ? messageTitle->text : std::string(); }

std::string MessageDialog::MessageBody() const { return messageBody ? messageBody->text : std::string(); }

void MessageDialog::DialogSetType(DialogTypes type) {
  if (DialogType != type) DialogType = type;
}

void MessageDialog::DialogSetTitle(std::string_view title) {
  if (messageTitle && messageTitle->text != title) messageTitle->text = std::string(title);
}

// Swaps the label itself; the old label's text is not carried over.
void MessageDialog::DialogSetTitle(const engine::Ref<engine::Text>& titleField) {
  if (messageTitle != titleField) messageTitle = titleField;
}

void MessageDialog::DialogSetMessage(std::string_view message) {
  if (messageBody && messageBody->text != message) messageBody->text = std::string(message) + "\n";
}

void MessageDialog::DialogSetHintKey(std::string_view key) {
  if (hintKeyName != key) hintKeyName = std::string(key);
}

void MessageDialog::DialogShow() { SetShown(DialogWrapperPanel, true); }

void MessageDialog::Destroy(float delay) {
  // Removal may wait for the delay, so turning off the canvas is what hides the dialog at once.
  // The flag set next keeps Update from laying it out meanwhile.
  if (const engine::Ref<engine::Canvas> canvas = GetComponent<engine::Canvas>()) canvas->SetEnabled(false);
  doDestruction = true;
  engine::Destroy(sceneObject(), std::max(delay, 0.0f));
}

void MessageDialog::Update() {
  if (doDestruction || MessageType != MessageTypes::Dialog) return;
  ShowIcons();
  ShowControls();
  if (messageBody) messageBody->fontSize = MessageFontSize;
  DialogShow();
}

void MessageDialog::ShowIcons() const {
  // With None the icons stay as they were; ShowControls does the same for the buttons.
  if (DialogType == DialogTypes::None) return;
  SetShown(InfoIcon, DialogType == DialogTypes::Info);
  SetShown(AlertIcon, DialogType == DialogTypes::Alert);
  SetShown(WarningIcon, DialogType == DialogTypes::Warning);
  SetShown(QuestionIcon, DialogType == DialogTypes::Question);
}

void MessageDialog::ShowControls() const {
  if (DialogType == DialogTypes::None) return;
  const bool question = DialogType == DialogTypes::Question;
  SetShown(QuestionControls, question);
  SetShown(MessageControls, !question);
  // The hint toggle belongs to plain messages and appears only when a hint key is set.
  if (!question && DialogHintToggle) DialogHintToggle->sceneObject().SetActive(!hintKeyName.empty());
}

QuestionAnswer::QuestionAnswer(const engine::Ref<MessageDialog>& dialog)
    : dialog_(dialog), response_(dialog ? dialog->response_.value : nullptr) {}

// The stored -1 keeps the caller waiting while the dialog exists. If the dialog goes away at -1,
// this turns true and yes() stays false.
bool QuestionAnswer::answered() const { return !response_ || *response_ >= 0 || !dialog_; }
