#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"

// Keeps its button usable only while every one of its fields holds more than white space.
class LoginButton : public engine::Behaviour {
  ENGINE_COMPONENT(LoginButton)

 public:
  std::vector<engine::Ref<engine::RichTextInputField>> inputs;
  engine::Ref<engine::Button> me;

  // True for no fields; a field that is gone holds nothing.
  bool InputsHaveContent() const;

  void OnEnable() override;
  void Update() override;
};
