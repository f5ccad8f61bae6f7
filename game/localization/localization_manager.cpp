/*
 * Turns term keys into display text and fills the engine's localization with the game's term
 * tables. The manager that claims the static instance outlives scene changes and parses the tables
 * on waking. Lookups are static and go to the engine's shared localization, not through the
 * instance, so a lookup made before that manager wakes finds none of these tables' texts. Title
 * casing is an optional last step of a lookup.
 */
#include "game/localization/localization_manager.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/resource_files.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/localization/localization.h"
#include "engine/localization/term_table.h"
#include "engine/text/casing.h"
#include "engine/text/unicode.h"
#include "foundation/kit/claim_instance.h"

namespace {

bool IsTitleCaseCandidate(std::string_view word) {
  // Length is counted in UTF-16 units, not bytes: "été" has 3 units in 5 bytes and is left alone.
  // A word equal to its upper-case form is skipped, which covers "HTTP" and also "2024". A bracket
  // at either end is enough to exclude a word.
  return engine::Utf16Length(word) >= 4 && !word.starts_with('[') && !word.ends_with(']') &&
         word != engine::ToUpper(word);
}

std::string TitleCaseWord(std::string_view word) {
  // Split by code point rather than by byte, so an accented first letter is not cut in half.
  // "hELLO" splits into "h" and "ELLO" and becomes "Hello".
  const std::u32string letters = engine::DecodeUtf8(word);
  const std::string first = engine::EncodeUtf8(std::u32string_view(letters).substr(0, 1));
  const std::string rest = engine::EncodeUtf8(std::u32string_view(letters).substr(1));
  return engine::ToUpper(first) + engine::ToLower(rest);
}

}  // namespace

std::optional<std::string> LocalizationManager::GetLocalizedText(std::string_view termKey, bool fixRTL,
                                                                 bool doTitleCase, bool ignoreAllCaps) {
  engine::Translation translation = engine::Localization::Shared().Translate(termKey, fixRTL);
  if (!translation.Found() || translation.text.empty()) return std::nullopt;
  if (doTitleCase) translation.text = ToTitleCase(translation.text, ignoreAllCaps);
  if (translation.text.empty()) return std::nullopt;
  return std::move(translation.text);
}

std::string LocalizationManager::GetLocalizedTextOrKey(std::string_view termKey) {
  return GetLocalizedText(termKey).value_or(std::string(termKey));
}

std::string LocalizationManager::ToTitleCase(std::string_view value, bool ignoreAllCaps) {
  if (ignoreAllCaps) return std::string(value);
  std::string result;
  result.reserve(value.size());
  std::size_t start = 0;
  while (true) {
    const std::size_t space = value.find(' ', start);
    // Two spaces in a row give an empty word between them; it is copied as it is and each space is
    // added back, so the spacing survives.
    const std::string_view word = value.substr(start, space == std::string_view::npos ? value.npos : space - start);
    result += IsTitleCaseCandidate(word) ? TitleCaseWord(word) : std::string(word);
    if (space == std::string_view::npos) return result;
    result += ' ';
    start = space + 1;
  }
}

void LocalizationManager::Awake() {
  // A refused duplicate has to leave here, or it would load the tables a second time.
  if (!KORVEX::ClaimInstance(instance_, *this, KORVEX::Refused::Object)) return;
  engine::DontDestroyOnLoad(sceneObject());
  LoadTermTables();
}

// Without tables every term is missing, so every looked-up text is empty: the warnings name the
// files (and lines) to mend.
void LocalizationManager::LoadTermTables() const {
  const std::vector<std::shared_ptr<engine::TextAsset>> files =
      engine::Resources::LoadAll<engine::TextAsset>(termTablesFolder);
  if (files.empty()) {
    engine::Log::Warning("No term table in {}: the game's texts stay empty",
                         (engine::ResourcesFolder() / termTablesFolder).string());
  }
  for (const std::shared_ptr<engine::TextAsset>& file : files) {
    const std::filesystem::path path = engine::ResourceFile(termTablesFolder + "/" + file->name);
    // When no file path is found, the asset's name stands in, so the warnings still say which
    // table is meant.
    engine::TermTableLoad load = engine::TermTable::Parse(file->text(), path.empty() ? file->name : path.string());
    for (const engine::TermTableProblem& problem : load.problems) engine::Log::Warning("{}", problem.ToText());
    // A table with no language is dropped, its problems having been logged just above. One with
    // problems but at least one language is still added.
    if (!load.table.Languages().empty()) engine::Localization::Shared().AddTable(std::move(load.table));
  }
}
