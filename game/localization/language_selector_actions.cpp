/*
 * Answers the language selector's messages with short routines. A handler just starts its routine
 * and returns; for the login hints, the terms are looked up again a frame later, in the language
 * current by then, and written to the user manager's labels.
 */
#include "game/localization/language_selector_actions.h"

#include <string>

#include "engine/core/find.h"
#include "engine/ui/text.h"
#include "game/localization/localization_manager.h"
#include "game/managers/user_manager.h"
#include "game/ui_helpers.h"

void LanguageSelectorActions::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("LocalizeHintText", &LanguageSelectorActions::LocalizeHintText);
  table.RegisterMessage("LocalizeInventoryItemNameText", &LanguageSelectorActions::LocalizeInventoryItemNameText);
  table.RegisterMessage("LocalizeIAP", &LanguageSelectorActions::LocalizeIAP);
}

void LanguageSelectorActions::Awake() { userManager = engine::FindObjectOfType<UserManager>(); }

void LanguageSelectorActions::LocalizeHintText() { StartRoutine(RefreshHintTexts()); }

void LanguageSelectorActions::LocalizeInventoryItemNameText() { StartRoutine(WaitOneFrame()); }

void LanguageSelectorActions::LocalizeIAP() { StartRoutine(WaitOneFrame()); }

engine::Routine LanguageSelectorActions::WaitOneFrame() { co_await engine::NextFrame(); }

engine::Routine LanguageSelectorActions::RefreshHintTexts() {
  co_await engine::NextFrame();
  // The labels belong to the user manager, so without one there is nothing to refresh.
  if (!userManager) co_return;
  // Each label goes back to its standing hint, so a status message showing at that moment is
  // replaced.
  SetLabel(userManager->LoginStatusText, Localized("hint_loginMessage"));
  SetLabel(userManager->registerStatusText, Localized("hint_registerMessage"));
  SetLabel(userManager->AccountPasswordInfo, Localized("hint_passwordNormal"));
}
