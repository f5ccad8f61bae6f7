/*
 * Finds the text of a LocString by translation key and then by language, falling back to its own
 * content on a miss. The first GetText call builds the lookup map from translationList, and later
 * calls read the map alone, so changes made to the list after that are not seen.
 */
#include "scripting/core/localization/database_localization.h"

#include <algorithm>

#include "engine/core/log.h"
#include "scripting/core/localization/loc_string.h"

namespace Velmora::Localization {

SystemLanguage DatabaseLocalization::GetMainLanguage() const {
  return languages.empty() ? SystemLanguage::Unknown : languages.front().language;
}

bool DatabaseLocalization::Offers(SystemLanguage language) const {
  return std::any_of(languages.begin(), languages.end(),
                     [&](const TranslationLanguage& offered) { return offered.language == language; });
}

std::string DatabaseLocalization::GetText(const LocString& locString, SystemLanguage language) {
  if (!content_) {
    content_.emplace();
    for (const TranslationStrings& strings : translationList) {
      const auto [texts, added] = content_->try_emplace(strings.key);
      // A repeated key is skipped whole, not merged: if key 7 comes first with French and again
      // with German, asking for German gives the fallback.
      if (!added) continue;
      for (const TranslationContent& content : strings.content)
        texts->second.try_emplace(content.language, content.text);
    }
  }
  if (locString.translationID == 0) return locString.content;
  // With no languages offered, both sides of the next comparison are Unknown, so the content is
  // returned without a warning.
  if (language == SystemLanguage::Unknown) language = GetMainLanguage();
  if (language == GetMainLanguage()) return locString.content;
  const auto texts = content_->find(locString.translationID);
  if (texts == content_->end()) {
    engine::Log::Warning("Can't find localization key {0}", locString.translationID);
    return locString.content;
  }
  const auto text = texts->second.find(language);
  if (text == texts->second.end()) {
    engine::Log::Warning("Can't find localization language {0} for key {1}", LanguageName(language),
                         locString.translationID);
    return locString.content;
  }
  return text->second;
}

}  // namespace Velmora::Localization
