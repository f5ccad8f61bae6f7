/*
 * Produces the text shown for a LocString. GetText takes the language from the manager, asks the
 * shared database for the text and passes the result through ApplyPostProcess, so translations and
 * fallback content get the same unescaping and case change.
 */
#include "scripting/core/localization/loc_string.h"

#include <memory>

#include "engine/core/static_reset.h"
#include "engine/text/casing.h"
#include "engine/text/culture.h"
#include "engine/text/unicode.h"
#include "scripting/core/localization/database_localization.h"
#include "scripting/core/localization/localization_manager.h"

namespace Velmora::Localization {

namespace {

// The stored database that every LocString reads, loaded on first use.
engine::Resettable<std::shared_ptr<DatabaseLocalization>> LOCAL_DATABASE;

std::string Unescaped(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash before any other character, or at the very end, is copied as it is. The four
    // characters a\nb become three.
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '"')) {
      plain += text[i + 1] == 'n' ? '\n' : '"';
      ++i;
    } else {
      plain += text[i];
    }
  }
  return plain;
}

std::string FirstLetterUpper(const std::string& text) {
  // Works on code points because a letter may take several UTF-8 bytes. Leading non-letters are
  // passed over, so "(abc" becomes "(Abc".
  std::u32string points = engine::DecodeUtf8(text);
  for (char32_t& point : points) {
    if (!engine::IsLetter(point)) continue;
    std::string letter;
    engine::AppendUtf8(letter, point);
    const std::u32string upper = engine::DecodeUtf8(engine::ToUpper(letter, engine::Culture::Invariant()));
    // An uppercase form of several code points does not fit in one slot, so the letter then stays
    // as it is.
    if (upper.size() == 1) point = upper.front();
    return engine::EncodeUtf8(points);
  }
  return text;
}

}  // namespace

std::string ApplyPostProcess(std::string_view text, LocString::PostProcess postProcess) {
  if (text.empty()) return {};
  // Unescaping comes first, because uppercasing would turn \n into \N, which Unescaped does not
  // recognise.
  const std::string plain = Unescaped(text);
  const engine::Culture& invariant = engine::Culture::Invariant();
  switch (postProcess) {
    case LocString::PostProcess::FirstUppercase:
      return FirstLetterUpper(plain);
    case LocString::PostProcess::TitleCase:
      return engine::ToTitleCase(plain, invariant);
    case LocString::PostProcess::AllUppercase:
      return engine::ToUpper(plain, invariant);
    case LocString::PostProcess::AllLowercase:
      return engine::ToLower(plain, invariant);
    case LocString::PostProcess::None:
      break;
  }
  return plain;
}

std::string LocString::GetText() const {
  if (content.empty()) return {};
  if (!LOCAL_DATABASE.get()) LOCAL_DATABASE = DatabaseLocalization::Load();
  const engine::Ref<LocalizationManager> manager = LocalizationManager::Instance();
  // Without a manager, Unknown makes the database use its main language.
  const SystemLanguage language = manager ? manager->GetCurrentLanguage() : SystemLanguage::Unknown;
  return ApplyPostProcess(LOCAL_DATABASE.get()->GetText(*this, language), postProcess);
}

}  // namespace Velmora::Localization
