#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/data/json_record.h"
#include "scripting/core/i_game_save.h"
#include "scripting/core/localization/database_localization.h"
#include "scripting/core/localization/system_language.h"
#include "scripting/core/singleton.h"

namespace Velmora::Localization {

// The framework's current language, among those its localization database offers (the main one
// at first). It is saved under "localization"; a load or reset changes the language without
// telling listeners, so labels keep their text until something refreshes them.
class LocalizationManager final : public Core::Singleton<LocalizationManager>, public Core::IGameSave {
  ENGINE_COMPONENT(LocalizationManager)

 public:
  // The saved record: a bare language has no members to write.
  struct SavedLanguage {
    SystemLanguage language = SystemLanguage::Unknown;
    static constexpr auto Fields() { return engine::JsonFields(engine::Field("language", &SavedLanguage::language)); }
  };

  SystemLanguage GetCurrentLanguage() const { return currentLanguage_; }
  // A language the database does not offer is refused with a warning.
  void ChangeLanguage(SystemLanguage language);

  std::string GetUniqueName() override { return "localization"; }
  const Core::SaveDataType& GetSaveDataType() override { return Core::SaveDataType::Of<SavedLanguage>(); }
  Core::SaveRecord GetSaveData() override { return SavedLanguage{currentLanguage_}; }
  void ResetData() override;
  // A record of another type is an error; a language no longer offered keeps the main one.
  void OnLoad(const Core::SaveRecord& record) override;

  engine::Event<> onChangeLanguage;

 protected:
  void OnCreate() override;

 private:
  bool Refuses(SystemLanguage language) const;

  std::shared_ptr<DatabaseLocalization> databaseLocalization_ = std::make_shared<DatabaseLocalization>();
  SystemLanguage currentLanguage_ = SystemLanguage::Unknown;
};

}  // namespace Velmora::Localization
