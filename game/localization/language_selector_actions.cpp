#include "game/localization/language_selector_actions.h"

#include <string>

#include "engine/core/find.h"
#include "engine/ui/text.h"
#include "game/localization/localization_manager.h"
#include "game/managers/user_manager.h"

namespace {

void ShowTerm(const engine::Ref<engine::RichTextLabel>& label, std::string_view termKey) {
  if (label) label->text = LocalizationManager::GetLocalizedText(termKey).value_or(std::string());
}

}  // namespace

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
  if (!userManager) co_return;
  ShowTerm(userManager->LoginStatusText, "hint_loginMessage");
  ShowTerm(userManager->registerStatusText, "hint_registerMessage");
  ShowTerm(userManager->AccountPasswordInfo, "hint_passwordNormal");
}
