/*
 * Keeps a label's text in step with the current language by listening to the manager from Awake
 * until OnDestroy.
 */
#include "scripting/core/localization/text_localized.h"

#include <utility>

#include "scripting/core/localization/localization_manager.h"

namespace Velmora::Localization {

void TextLocalized::UpdateText() {
  if (!locString.content.empty()) text = locString.GetText();
}

void TextLocalized::ChangeKey(std::string textKey) {
  // An empty key is stored too, but UpdateText then leaves the shown text unchanged.
  locString.content = std::move(textKey);
  UpdateText();
}

void TextLocalized::Awake() {
  engine::Text::Awake();
  UpdateText();
  if (const engine::Ref<LocalizationManager> manager = LocalizationManager::Instance()) {
    manager->onChangeLanguage.Add(*this, &TextLocalized::UpdateText);
  }
}

void TextLocalized::OnDestroy() {
  // During exit the manager is no longer asked for, and the listener is left in place.
  if (LocalizationManager::isExiting()) return;
  if (const engine::Ref<LocalizationManager> manager = LocalizationManager::Instance()) {
    manager->onChangeLanguage.Remove(*this, &TextLocalized::UpdateText);
  }
}

}  // namespace Velmora::Localization
