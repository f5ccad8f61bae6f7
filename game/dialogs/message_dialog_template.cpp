/*
 * Builds the object tree of a message dialog in code and stores references to its panels, icons,
 * texts and toggles in the MessageDialog on the root. Parents are created before their children,
 * which attach to the parent's transform, and the dialog component is added before the buttons,
 * which bind to it. The body, the icons and both control groups start inactive, so the body stays
 * hidden until something activates it and the parts it needs.
 */
#include "game/dialogs/message_dialog_template.h"

#include <string>

#include "engine/core/instantiate.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/dialogs/message_dialog.h"
#include "game/events/scene_bindings.h"
#include "game/settings/hint_toggle.h"

namespace {

// The flag is the child's own: Title is created active under the inactive DialogWrapperPanel, so
// activating the panel is enough to show it.
engine::SceneObject& Child(engine::SceneObject& parent, std::string name, bool active = true) {
  engine::SceneObject& child = engine::CreateObject(std::move(name), parent.transform());
  child.SetActive(active);
  return child;
}

// A button that first runs `answer` (when given) on the dialog, then closes it.
void AddButton(engine::SceneObject& parent, std::string name, MessageDialog& dialog,
               void (MessageDialog::*answer)() = nullptr) {
  auto& button = Child(parent, std::move(name)).AddComponent<engine::Button>();
  // Bound ahead of Close, so that a yes or no is recorded before the dialog closes. OkButton
  // passes no answer and only closes.
  if (answer) button.onClick.Bind(dialog, answer);
  button.onClick.Bind(dialog, &MessageDialog::Close);
}

}  // namespace

void BuildMessageDialogTemplate(engine::SceneObject& root) {
  root.AddComponent<engine::Canvas>().sortingOrder = 100;
  auto& dialog = root.AddComponent<MessageDialog>();
  engine::SceneObject& body = Child(root, "DialogWrapperPanel", false);
  dialog.DialogWrapperPanel = body;
  dialog.InfoIcon = Child(body, "InfoIcon", false);
  dialog.AlertIcon = Child(body, "AlertIcon", false);
  dialog.WarningIcon = Child(body, "WarningIcon", false);
  dialog.QuestionIcon = Child(body, "QuestionIcon", false);
  dialog.messageTitle = Child(body, "Title").AddComponent<engine::Text>();
  dialog.messageBody = Child(body, "Message").AddComponent<engine::Text>();

  engine::SceneObject& messageControls = Child(body, "MessageControls", false);
  dialog.MessageControls = messageControls;
  AddButton(messageControls, "OkButton", dialog);
  engine::SceneObject& hint = Child(messageControls, "HintToggle", false);
  auto& hintBox = hint.AddComponent<engine::Toggle>();
  dialog.DialogHintToggle = hintBox;
  auto& hintToggle = hint.AddComponent<SolvaneGames::HintToggle>();
  // The toggle's event carries its new value while OnToggleChange takes no parameter, so a direct
  // bind would not fit and the adapter drops the value.
  SolvaneGames::Events::BindIgnoringValue(hintBox.onValueChanged, hintToggle,
                                          &SolvaneGames::HintToggle::OnToggleChange);
  dialog.ConfirmationText = Child(body, "ConfirmationText").AddComponent<engine::Text>();
  dialog.FullscreenHintToggle = Child(body, "FullscreenHintToggle", false).AddComponent<engine::Toggle>();

  engine::SceneObject& questionControls = Child(body, "QuestionControls", false);
  dialog.QuestionControls = questionControls;
  AddButton(questionControls, "YesButton", dialog, &MessageDialog::YesButtonClick);
  AddButton(questionControls, "NoButton", dialog, &MessageDialog::NoButtonClick);
}
