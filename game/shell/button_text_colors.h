#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

// A label coloured by `m_Button` every frame: its disabled colour while it takes no input (the
// state then stays Disabled until SetButtonState sets another), else its colour for the state.
class MatchButtonColor : public engine::Behaviour {
  ENGINE_COMPONENT(MatchButtonColor)

 public:
  enum class ButtonStates { Normal = 0, Highlighted = 1, Pressed = 2, Disabled = 3 };

  ButtonStates m_ButtonState = ButtonStates::Normal;
  engine::Ref<engine::Button> m_Button;
  // The label on its own object unless set.
  engine::Ref<engine::Text> m_Text;

  ButtonStates ButtonState() const { return m_ButtonState; }
  // "normal", "over" and "pressed"; any other text is Normal.
  void SetButtonState(const std::string& state);

  void Awake() override;
  void Update() override;
};

// The rich text label on its own object takes `sourceButton`'s normal or disabled colour every
// frame.
class RichTextUseButtonColor : public engine::Behaviour {
  ENGINE_COMPONENT(RichTextUseButtonColor)

 public:
  engine::Ref<engine::Selectable> sourceButton;

  void Awake() override { label_ = GetComponent<engine::RichTextLabel>(); }
  void Update() override;

 private:
  engine::Ref<engine::RichTextLabel> label_;
};

// Holds a button and its starting colour for the scene; it has no behaviour.
class WatchButtonState : public engine::Behaviour {
  ENGINE_COMPONENT(WatchButtonState)

 public:
  // The button on its own object unless set.
  engine::Ref<engine::Button> m_myButton;
  engine::Color startingColor = engine::Color::White();

  void Awake() override {
    if (!m_myButton) m_myButton = GetComponent<engine::Button>();
  }
};
