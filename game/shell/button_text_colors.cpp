/*
 * Keeps label colours in step with a button by copying them every frame. MatchButtonColor picks
 * from the button's colour block by a state that SetButtonState sets from outside, while
 * RichTextUseButtonColor keeps no state and asks ButtonStateColor each time.
 */
#include "game/shell/button_text_colors.h"

#include "foundation/ui/button_color_followers.h"

void MatchButtonColor::Awake() {
  if (!m_Text) m_Text = GetComponent<engine::Text>();
}

void MatchButtonColor::SetButtonState(const std::string& state) {
  if (state == "over") {
    m_ButtonState = ButtonStates::Highlighted;
  } else if (state == "pressed") {
    m_ButtonState = ButtonStates::Pressed;
  } else {
    m_ButtonState = ButtonStates::Normal;
  }
}

void MatchButtonColor::Update() {
  if (!m_Button) return;
  const engine::ColorBlock& colors = m_Button->colors;
  // This comes before the label check, so the state turns Disabled even when there is no label to
  // colour. It also overrides whatever SetButtonState set since the last frame.
  if (!m_Button->IsInteractable()) m_ButtonState = ButtonStates::Disabled;
  if (!m_Text) return;
  switch (m_ButtonState) {
    case ButtonStates::Normal:
      m_Text->color = colors.normalColor;
      break;
    case ButtonStates::Highlighted:
      m_Text->color = colors.highlightedColor;
      break;
    case ButtonStates::Pressed:
      m_Text->color = colors.pressedColor;
      break;
    case ButtonStates::Disabled:
      m_Text->color = colors.disabledColor;
      break;
  }
}

void RichTextUseButtonColor::Update() {
  if (sourceButton && label_) label_->color = ButtonStateColor(*sourceButton);
}
