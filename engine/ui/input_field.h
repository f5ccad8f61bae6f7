#pragma once

#include <string>

#include "engine/core/scene_event.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

// A text entry. Its text is cut to `characterLimit` UTF-16 code units (0: no limit) whenever it
// is set; `onValueChanged` is raised only when the text changes. Selecting it focuses it;
// submitting a focused field raises `onSubmit` and ends the edit; losing the selection ends the
// edit too, which raises `onEndEdit`. The content type is stored for a renderer and keyboard.
class InputFieldControl : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  enum class ContentType {
    Standard,
    Autocorrected,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Name,
    EmailAddress,
    Password,
    Pin,
    Custom
  };
  enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

  SceneEvent<std::string> onValueChanged;
  SceneEvent<std::string> onEndEdit;
  SceneEvent<std::string> onSubmit;
  ContentType contentType = ContentType::Standard;
  LineType lineType = LineType::SingleLine;
  bool readOnly = false;
  // Shown while the text is empty.
  Ref<Graphic> placeholder;

  const std::string& text() const { return text_; }
  void SetText(const std::string& text);
  void SetTextWithoutNotify(const std::string& text);
  int characterLimit() const { return characterLimit_; }
  // A lower limit cuts the current text (notifying when that changes it).
  void SetCharacterLimit(int limit);

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 protected:
  InputFieldControl() = default;
  virtual void ShowText(const std::string& text) = 0;

 private:
  bool Set(const std::string& text);

  std::string text_;
  int characterLimit_ = 0;
  bool focused_ = false;
};

// An input field that shows its text through a label of the given kind.
template <class Label>
class InputFieldWithLabel : public InputFieldControl {
 public:
  Ref<Label> textComponent;

 protected:
  void ShowText(const std::string& text) override {
    if (Label* label = textComponent.get()) label->text = text;
    if (Graphic* hint = placeholder.get()) hint->SetEnabled(text.empty());
  }
};

// The toolkit's plain input field.
class InputField : public InputFieldWithLabel<Text> {
  ENGINE_COMPONENT(InputField)
};

// The rich-text input field: a kind of its own, never taken for the plain one.
class RichTextInputField : public InputFieldWithLabel<RichTextLabel> {
  ENGINE_COMPONENT(RichTextInputField)
};

}  // namespace engine
