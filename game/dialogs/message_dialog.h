#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

// A modal message or question, at the root of the dialog template (a canvas). It lays itself out
// by its type every frame until it closes; the template's buttons answer and close it.
class MessageDialog : public engine::Behaviour {
  ENGINE_COMPONENT(MessageDialog)

 public:
  enum class MessageTypes : std::int32_t { Dialog = 0, Fullscreen = 1 };
  enum class DialogTypes : std::int32_t { None = 0, Info = 1, Alert = 2, Warning = 3, Question = 4 };

  // Only Dialog dialogs are laid out.
  MessageTypes MessageType = MessageTypes::Dialog;
  DialogTypes DialogType = DialogTypes::Info;
  engine::Ref<engine::SceneObject> DialogWrapperPanel;
  engine::Ref<engine::SceneObject> InfoIcon;
  engine::Ref<engine::SceneObject> AlertIcon;
  engine::Ref<engine::SceneObject> WarningIcon;
  engine::Ref<engine::SceneObject> QuestionIcon;
  engine::Ref<engine::Text> messageTitle;
  engine::Ref<engine::Text> messageBody;
  std::int32_t MessageFontSize = 42;
  engine::Ref<engine::SceneObject> MessageControls;
  engine::Ref<engine::SceneObject> QuestionControls;
  engine::Ref<engine::Toggle> DialogHintToggle;
  // Part of the template; nothing reads them.
  engine::Ref<engine::Text> ConfirmationText;
  engine::Ref<engine::Toggle> FullscreenHintToggle;
  std::string hintKeyName;
  bool doDestruction = false;

  std::string MessageTitle() const;
  std::string MessageBody() const;
  const std::string& HintKeyName() const { return hintKeyName; }
  // -1 until the player answers, then 1 for yes and 0 for no.
  std::int32_t questionResponse() const { return *response_.value; }

  // Each changes its target only when the new value differs.
  void DialogSetType(DialogTypes type);
  void DialogSetTitle(std::string_view title);
  void DialogSetTitle(const engine::Ref<engine::Text>& titleField);
  // The body shows the message followed by a line feed.
  void DialogSetMessage(std::string_view message);
  void DialogSetHintKey(std::string_view key);
  void DialogShow();

  void YesButtonClick() { *response_.value = 1; }
  void NoButtonClick() { *response_.value = 0; }
  // Hides the dialog at once and removes its object after `delay` seconds of game time (at the
  // end of this frame for 0 or less).
  void Destroy(float delay);
  // Destroy(0), for buttons, which pass no argument.
  void Close() { Destroy(0.0f); }

  void Update() override;

 private:
  friend class QuestionAnswer;
  // The answer outlives the dialog, so a caller that looks once per frame still reads an answer
  // given just before the dialog was removed. A copied dialog starts unanswered.
  struct Response {
    std::shared_ptr<std::int32_t> value = std::make_shared<std::int32_t>(-1);
    Response() = default;
    Response(const Response&) : Response() {}
    Response& operator=(const Response&) = delete;
  };

  void ShowIcons() const;
  void ShowControls() const;

  Response response_;
};

// What the caller of a question waits on, once per frame. A question that was never made, or
// whose dialog went away unanswered, counts as "no".
class QuestionAnswer {
 public:
  explicit QuestionAnswer(const engine::Ref<MessageDialog>& dialog);

  bool answered() const;
  bool yes() const { return response_ && *response_ == 1; }

 private:
  engine::Ref<MessageDialog> dialog_;
  std::shared_ptr<const std::int32_t> response_;
};
