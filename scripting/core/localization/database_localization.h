#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scripting/core/i_database.h"
#include "scripting/core/localization/system_language.h"

namespace Velmora::Localization {

struct LocString;

// The framework's translations: the languages offered (the first is the main one, whose texts
// live in the LocStrings themselves) and, per translation key, a text per other language.
class DatabaseLocalization : public Core::IDatabase {
 public:
  static constexpr std::string_view kFullName = "Velmora.Localization.DatabaseLocalization";

  struct TranslationLanguage {
    SystemLanguage language = SystemLanguage::Unknown;
    std::string updateDate;
  };
  struct TranslationContent {
    SystemLanguage language = SystemLanguage::Unknown;
    std::string text;
  };
  struct TranslationStrings {
    int key = 0;
    std::string placeholder;
    std::vector<TranslationContent> content;
  };

  std::vector<TranslationLanguage> languages;
  std::vector<TranslationStrings> translationList;

  static std::shared_ptr<DatabaseLocalization> Load() { return LoadDatabase<DatabaseLocalization>(false); }

  // Unknown when no language is offered.
  SystemLanguage GetMainLanguage() const;
  bool Offers(SystemLanguage language) const;
  // The text in the language, or the LocString's own content: for key 0, for the main language
  // (Unknown stands for it), and, with a warning, for a key or a language the database lacks.
  std::string GetText(const LocString& locString, SystemLanguage language);

 private:
  // Built on first use. A key listed twice keeps its first entry, a language its first text.
  std::optional<std::map<int, std::map<SystemLanguage, std::string>>> content_;
};

}  // namespace Velmora::Localization
