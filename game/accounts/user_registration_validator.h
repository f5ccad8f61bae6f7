#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

// Checks the registration form as the player types: the submit button is usable only while
// every field holds, and the first field that does not is coloured and explained. Each field
// carries an image that takes the colour of its result.
class UserRegistrationValidator : public engine::Behaviour {
  ENGINE_COMPONENT(UserRegistrationValidator)

 public:
  engine::Ref<engine::RichTextInputField> usernameInput;
  engine::Ref<engine::RichTextInputField> passwordInput;
  engine::Ref<engine::RichTextInputField> confirmPasswordInput;
  engine::Ref<engine::RichTextInputField> emailInput;
  // In UTF-16 code units, as the text fields count them.
  std::int32_t minUsernameLength = 3;
  std::int32_t minPasswordLength = 4;
  engine::Ref<engine::Button> submitButton;
  engine::Ref<engine::RichTextLabel> statusText;
  engine::Color passColor{0.5f, 1.0f, 0.5f, 1.0f};
  engine::Color failColor{1.0f, 0.5f, 0.5f, 1.0f};

  // Bound to the four fields' changes.
  void OnValueChanged();
  // The user name's length, the password's, the confirmation, then the e-mail; stops at the
  // first that fails. Fields after it keep their colour.
  bool ValidateFields();
  // An address with one at sign, no white space and a dot in a domain that IDNA accepts; the
  // domain is compared in its ASCII form and letter case does not count.
  static bool IsValidEmail(std::string_view text);
  void SetStatusText(const std::string& text);

 private:
  bool Check(bool passed, const engine::Ref<engine::RichTextInputField>& field, std::string_view termKey);
};
