/*
 * Checks the fields again on every Update, so the button follows the typing without listening for
 * change events.
 */
#include "game/accounts/login_button.h"

#include <algorithm>

#include "game/accounts/text_fields.h"

bool LoginButton::InputsHaveContent() const {
  return std::ranges::all_of(
      inputs, [](const engine::Ref<engine::RichTextInputField>& field) { return field && !IsBlank(field->text()); });
}

void LoginButton::OnEnable() { me = GetComponent<engine::Button>(); }

void LoginButton::Update() {
  if (me) me->SetInteractable(InputsHaveContent());
}
