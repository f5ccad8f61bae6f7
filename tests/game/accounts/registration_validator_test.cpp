/*
 * Runs the registration form through its validator and checks the button, the status label and the
 * field colours it leaves behind. Fill writes the four inputs and then calls OnValueChanged, which
 * tests user name, password, confirmation and e-mail in that order and stops at the first failure.
 * The status text comes from the shared localization tables, so the fixture installs its own terms
 * and clears them again afterwards. The e-mail rule is also tested by itself, through the static
 * IsValidEmail.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/instantiate.h"
#include "engine/localization/localization.h"
#include "engine/ui/image.h"
#include "game/accounts/user_registration_validator.h"
#include "tests/support/engine_test.h"

namespace game_test {
namespace {

// The registration form: four fields with their images, the submit button and the status label.
class RegistrationValidatorTest : public test_support::EngineTest {
 protected:
  RegistrationValidatorTest() {
    engine::Localization::ResetShared();
    engine::TermTable terms({"en"});
    terms.SetTerm("msg_register_badUsername", "en", "bad user name");
    terms.SetTerm("msg_register_badPass", "en", "bad password");
    terms.SetTerm("msg_register_matchPass", "en", "passwords differ");
    terms.SetTerm("msg_register_badEmail", "en", "bad e-mail");
    engine::Localization::Shared().AddTable(std::move(terms));

    engine::SceneObject& panel = engine::CreateObject("RegisterPanel");
    validator = &panel.AddComponent<UserRegistrationValidator>();
    validator->usernameInput = Field(panel, "Username");
    validator->passwordInput = Field(panel, "Password");
    validator->confirmPasswordInput = Field(panel, "Confirm");
    validator->emailInput = Field(panel, "Email");
    validator->submitButton = engine::CreateObject("Submit", panel.transform()).AddComponent<engine::Button>();
    validator->statusText = engine::CreateObject("Status", panel.transform()).AddComponent<engine::RichTextLabel>();
  }
  ~RegistrationValidatorTest() override { engine::Localization::ResetShared(); }

  static engine::RichTextInputField& Field(engine::SceneObject& panel, std::string name) {
    engine::SceneObject& object = engine::CreateObject(std::move(name), panel.transform());
    // Blue is the mark of an untouched field, provided that passColor and failColor differ from
    // it.
    object.AddComponent<engine::Image>().color = engine::Color(0.0f, 0.0f, 1.0f);
    return object.AddComponent<engine::RichTextInputField>();
  }

  static engine::Color ColourOf(const engine::Ref<engine::RichTextInputField>& field) {
    return field->GetComponent<engine::Image>()->color;
  }

  // Validates once more after the four texts are in place, so the outcome to check is that of the
  // complete form.
  void Fill(const std::string& userName, const std::string& password, const std::string& confirmation,
            const std::string& email) {
    validator->usernameInput->SetText(userName);
    validator->passwordInput->SetText(password);
    validator->confirmPasswordInput->SetText(confirmation);
    validator->emailInput->SetText(email);
    validator->OnValueChanged();
  }

  UserRegistrationValidator* validator = nullptr;
};

TEST_F(RegistrationValidatorTest, EachRuleFailsOnItsFieldInOrderAndLaterFieldsKeepTheirColour) {
  const engine::Color pass = validator->passColor;
  const engine::Color fail = validator->failColor;
  const engine::Color kept(0.0f, 0.0f, 1.0f);
  // "é" is one UTF-16 unit, "😀" two.
  const struct {
    const char* name;
    const char* userName;
    const char* password;
    const char* confirmation;
    const char* email;
    const char* status;
    engine::Color colours[4];
  } cases[] = {
      {"user name of 2", "ab", "abcd", "abcd", "a@b.cd", "bad user name", {fail, kept, kept, kept}},
      {"user name of 2 units", "a😀", "abcd", "abcd", "a@b.cd", "", {pass, pass, pass, pass}},
      {"user name of 3, password of 3", "abé", "abc", "abc", "a@b.cd", "bad password", {pass, fail, kept, kept}},
      {"password of 4 units", "abc", "ab😀", "ab😀", "a@b.cd", "", {pass, pass, pass, pass}},
      {"confirmation differs", "abc", "abcd", "abcD", "a@b.cd", "passwords differ", {pass, pass, fail, kept}},
      {"no dot in the domain", "abc", "abcd", "abcd", "a@bcd", "bad e-mail", {pass, pass, pass, fail}},
  };
  // Same order as the colours in a row, since the loop below pairs them by index.
  const engine::Ref<engine::RichTextInputField> fields[] = {validator->usernameInput, validator->passwordInput,
                                                            validator->confirmPasswordInput, validator->emailInput};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Wipes the colours of the previous row, which could otherwise pass for the result of this
    // one.
    for (const auto& field : fields) field->GetComponent<engine::Image>()->color = kept;
    validator->statusText->color = kept;
    Fill(c.userName, c.password, c.confirmation, c.email);

    // An empty expected status marks a valid row. Such a row must clear the text but leave the
    // label's colour alone.
    const bool valid = std::string(c.status).empty();
    EXPECT_EQ(validator->submitButton->interactable(), valid);
    EXPECT_EQ(validator->statusText->text, c.status);
    EXPECT_EQ(validator->statusText->color, valid ? kept : fail);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ColourOf(fields[i]), c.colours[i]) << fields[i]->name();
  }
}

TEST_F(RegistrationValidatorTest, AFormThatBreaksAgainDisablesTheButton) {
  Fill("abc", "abcd", "abcd", "abc@example.com");
  ASSERT_TRUE(validator->submitButton->interactable());
  // Planted by hand to show that a successful validation clears an old message instead of leaving
  // it.
  validator->statusText->text = "stale";
  validator->OnValueChanged();
  EXPECT_EQ(validator->statusText->text, "");

  // Drops the dot from the domain, which breaks the e-mail rule and must undo the enabled button.
  validator->emailInput->SetText("abc@example");
  validator->OnValueChanged();
  EXPECT_FALSE(validator->submitButton->interactable());
  EXPECT_EQ(ColourOf(validator->emailInput), validator->failColor);
}

TEST(EmailCheckTest, AddressesAreCheckedWithTheirDomainInAsciiForm) {
  const struct {
    const char* address;
    bool valid;
  } cases[] = {
      {"ann@example.com", true},
      {"Ann.Lee@Example.COM", true},
      // The domain is tested in its ASCII form: "xn--bcher-kva.de".
      {"leser@bücher.de", true},
      {"LESER@BÜCHER.DE", true},
      {"", false},
      {"   ", false},
      {"ann@example", false},
      {"ann@@example.com", false},
      {"ann@exa@mple.com", false},
      {"ann lee@example.com", false},
      {"ann@example.com ", false},
      {"ann\u00a0lee@example.com", false},
      {"@example.com", false},
      {"ann@.com", false},
      {"ann@example.", false},
      // IDNA refuses these domains.
      {"ann@exa..mple.com", false},
      {"ann@xn--zz.com", false},
      {"ann@-example.com", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UserRegistrationValidator::IsValidEmail(c.address), c.valid) << c.address;
  }
}

}  // namespace
}  // namespace game_test
