#pragma once

#include <string>
#include <vector>

#include "engine/core/scene_event.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

// A choice among options. `value` is the chosen option's index, kept within the options (0
// when there are none), and raised through `onValueChanged` only when it changes. A click or
// submit opens or closes the list; cancel closes it. Nothing is drawn headless: `isExpanded`
// tells whether a renderer would show the list.
class DropdownControl : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
 public:
  struct OptionData {
    std::string text;
    std::string image;  // a named sprite, or empty
  };

  std::vector<OptionData> options;
  SceneEvent<int> onValueChanged;

  int value() const { return value_; }
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  // Shows the chosen option's text in the caption; call it after editing `options` directly.
  // It brings the value back within the options first, without notifying.
  void RefreshShownValue();

  bool isExpanded() const { return expanded_; }
  void Show();
  void Hide() { expanded_ = false; }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnCancel(BaseEventData& eventData) override;

 protected:
  DropdownControl() = default;
  virtual void ShowCaption(const std::string& text) = 0;

 private:
  int WithinOptions(int value) const;
  bool Set(int value);

  int value_ = 0;
  bool expanded_ = false;
};

// A drop-down whose caption is a label of the given kind.
template <class Label>
class DropdownWithCaption : public DropdownControl {
 public:
  Ref<Label> captionText;

 protected:
  void ShowCaption(const std::string& text) override {
    if (Label* caption = captionText.get()) caption->text = text;
  }
};

// The toolkit's plain drop-down.
class Dropdown : public DropdownWithCaption<Text> {
  ENGINE_COMPONENT(Dropdown)
};

// The rich-text drop-down: a kind of its own, never taken for the plain one.
class RichTextDropdown : public DropdownWithCaption<RichTextLabel> {
  ENGINE_COMPONENT(RichTextDropdown)
};

}  // namespace engine
