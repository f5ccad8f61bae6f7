/*
 * Checks that LanguageSelectorActions rewrites the user manager's hint texts in the current
 * language, one frame after it is asked to. The test fills the shared term tables, switches the
 * language, calls the action and steps the runtime before reading the fields. The actions for item
 * names and store texts can be called in the same way but leave the hints alone.
 */
#include "game/localization/language_selector_actions.h"

#include <gtest/gtest.h>

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/localization/localization.h"
#include "engine/localization/term_table.h"
#include "engine/ui/text.h"
#include "game/managers/user_manager.h"
#include "tests/support/engine_test.h"

namespace game_test {
namespace {

using LanguageSelectorActionsTest = test_support::EngineTest;

TEST_F(LanguageSelectorActionsTest, HintTextsFollowTheLanguageOnTheNextFrame) {
  // The tables are shared across tests, so they are emptied here and again at the end.
  engine::Localization::ResetShared();
  engine::TermTable terms({"en", "de"});
  terms.SetTerm("hint_loginMessage", "de", "Bitte anmelden");
  terms.SetTerm("hint_registerMessage", "de", "Konto anlegen");
  terms.SetTerm("hint_passwordNormal", "en", "Password");
  engine::Localization::Shared().AddTable(std::move(terms));

  engine::SceneObject& managers = engine::CreateObject("_PlayerManagers");
  auto& userManager = managers.AddComponent<UserManager>();
  // Disabled so that the manager itself does not run; the selector still finds it and writes to
  // its fields.
  userManager.SetEnabled(false);
  userManager.LoginStatusText = engine::CreateObject("Login").AddComponent<engine::RichTextLabel>();
  userManager.registerStatusText = engine::CreateObject("Register").AddComponent<engine::RichTextLabel>();
  userManager.AccountPasswordInfo = engine::CreateObject("Password").AddComponent<engine::RichTextLabel>();
  // Filled beforehand, so an empty field at the end proves that it was written.
  userManager.AccountPasswordInfo->text = "stale";
  auto& selector = engine::CreateObject("Languages").AddComponent<LanguageSelectorActions>();

  // The language has to change before the call, as the assert makes sure; the action does not
  // switch it.
  ASSERT_TRUE(engine::Localization::Shared().SetLanguage("de"));
  selector.LocalizeHintText();
  // Still empty right after the call, since the texts are set on the next frame.
  EXPECT_EQ(userManager.LoginStatusText->text, "");
  runtime.Step();

  EXPECT_EQ(userManager.LoginStatusText->text, "Bitte anmelden");
  EXPECT_EQ(userManager.registerStatusText->text, "Konto anlegen");
  // No German text: the field is emptied, as every caller shows what the lookup gives.
  EXPECT_EQ(userManager.AccountPasswordInfo->text, "");
  engine::Localization::ResetShared();
}

TEST_F(LanguageSelectorActionsTest, ItemNamesAndStoreTextsWaitAFrameAndChangeNothing) {
  auto& userManager = engine::CreateObject("_PlayerManagers").AddComponent<UserManager>();
  userManager.SetEnabled(false);
  userManager.LoginStatusText = engine::CreateObject("Login").AddComponent<engine::RichTextLabel>();
  userManager.LoginStatusText->text = "kept";
  auto& selector = engine::CreateObject("Languages").AddComponent<LanguageSelectorActions>();
  // Sent by name, as a scene event would do, so the method names themselves must stay as they are.
  // The direct call below takes the other way in.
  for (const char* message : {"LocalizeInventoryItemNameText", "LocalizeIAP"}) selector.SendMessage(message);
  selector.LocalizeIAP();
  // One frame covers the wait and a second leaves room for a late write.
  runtime.StepFrames(2);
  EXPECT_EQ(userManager.LoginStatusText->text, "kept");
}

}  // namespace
}  // namespace game_test
