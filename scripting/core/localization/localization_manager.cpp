/*
 * Holds the current language and guards changes to it. ChangeLanguage and OnLoad both use Refuses
 * to check a language against a private copy of the database, but only ChangeLanguage raises the
 * event.
 */
#include "scripting/core/localization/localization_manager.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "scripting/core/save_load_manager.h"

namespace Velmora::Localization {

void LocalizationManager::OnCreate() {
  databaseLocalization_ = Core::IDatabase::LoadDatabaseCopy<DatabaseLocalization>();
  currentLanguage_ = databaseLocalization_->GetMainLanguage();
  if (const engine::Ref<Core::SaveLoadManager> saves = Core::SaveLoadManager::Instance()) {
    saves->Initialize(*this, Core::SaveLoadManager::Priority::Normal, false);
  }
}

bool LocalizationManager::Refuses(SystemLanguage language) const {
  if (databaseLocalization_->Offers(language)) return false;
  engine::Log::Warning("Language {0} not available", LanguageName(language));
  return true;
}

void LocalizationManager::ChangeLanguage(SystemLanguage language) {
  if (Refuses(language)) return;
  // Set before the event, because listeners such as TextLocalized read the current language while
  // it is raised.
  currentLanguage_ = language;
  onChangeLanguage.Raise();
}

void LocalizationManager::ResetData() { currentLanguage_ = databaseLocalization_->GetMainLanguage(); }

void LocalizationManager::OnLoad(const Core::SaveRecord& record) {
  const SavedLanguage* saved = record.As<SavedLanguage>();
  if (saved == nullptr) throw std::invalid_argument("The localization's saved record is not a language");
  // Stored data may name a language that this database no longer offers.
  if (saved->language != databaseLocalization_->GetMainLanguage() && Refuses(saved->language)) return;
  currentLanguage_ = saved->language;
}

}  // namespace Velmora::Localization
