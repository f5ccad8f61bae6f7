/*
 * Judges the registration form again on each change and shows the result in the button, the field
 * colours and the status line. ValidateFields passes each rule's result to Check, which colours
 * the field and, on failure, writes the message; the chain stops there. E-mail addresses are
 * tested after their domain is turned into ASCII.
 */
#include "game/accounts/user_registration_validator.h"

#include <optional>

#include "engine/core/component_of.h"
#include "engine/data/data_error.h"
#include "engine/data/domain_name.h"
#include "engine/data/regex.h"
#include "engine/text/unicode.h"
#include "engine/ui/image.h"
#include "game/accounts/text_fields.h"
#include "game/ui_helpers.h"

namespace {

// White space as the text fields know it: the ASCII blanks, the vertical tab, the next-line
// character and every Unicode space separator.
constexpr std::string_view kNoAtOrSpace = R"([^@\s\v\x{85}\p{Z}]+)";

// The cast keeps the comparison signed, so a negative minimum refuses nothing. An emoji outside
// the basic plane counts as two units: with one letter before it, it meets a minimum of 3.
bool ShorterThan(const std::string& text, std::int32_t length) {
  return static_cast<std::int64_t>(engine::Utf16Length(text)) < length;
}

// The address with its domain (everything after the first at sign) in ASCII form; none when
// IDNA refuses the domain.
std::optional<std::string> WithAsciiDomain(std::string_view text) {
  static const engine::Regex domain("(@)(.+)$");
  try {
    // Only the domain is converted, so "bücher.example" after the at sign becomes
    // "xn--bcher-kva.example". Text without a match comes back unchanged and is left to the form
    // test.
    return domain.ReplaceAll(
        text, [](const engine::RegexMatch& match) { return "@" + engine::DomainToAscii(match.groups[2]); });
  } catch (const engine::DataError&) {
    return std::nullopt;
  }
}

}  // namespace

void UserRegistrationValidator::OnValueChanged() {
  const bool valid = ValidateFields();
  if (submitButton) submitButton->SetInteractable(valid);
  // Cleared only on success, since a failed check has just written its message there.
  if (valid) SetStatusText(std::string());
}

bool UserRegistrationValidator::ValidateFields() {
  const std::string password = TextOf(passwordInput);
  // The separate test for an empty password matters when the minimum length is 0: two empty fields
  // would otherwise count as a match.
  return Check(!ShorterThan(TextOf(usernameInput), minUsernameLength), usernameInput, "msg_register_badUsername") &&
         Check(!ShorterThan(password, minPasswordLength), passwordInput, "msg_register_badPass") &&
         Check(!password.empty() && TextOf(confirmPasswordInput) == password, confirmPasswordInput,
               "msg_register_matchPass") &&
         Check(IsValidEmail(TextOf(emailInput)), emailInput, "msg_register_badEmail");
}

bool UserRegistrationValidator::Check(bool passed, const engine::Ref<engine::RichTextInputField>& field,
                                      std::string_view termKey) {
  const engine::Ref<engine::Image> image = engine::ComponentOf<engine::Image>(field);
  // A pass is coloured too, which takes the failure colour off a field that has been corrected.
  if (image) image->color = passed ? passColor : failColor;
  if (passed) return true;
  if (statusText) statusText->color = failColor;
  SetStatusText(Localized(termKey));
  return false;
}

bool UserRegistrationValidator::IsValidEmail(std::string_view text) {
  if (IsBlank(text)) return false;
  const std::optional<std::string> address = WithAsciiDomain(text);
  if (!address) return false;
  static const engine::Regex form(
      "^" + std::string(kNoAtOrSpace) + "@" + std::string(kNoAtOrSpace) + R"(\.)" + std::string(kNoAtOrSpace) + "$",
      {.caseInsensitive = true});
  return form.FullMatch(*address);
}

void UserRegistrationValidator::SetStatusText(const std::string& text) { SetLabel(statusText, text); }
