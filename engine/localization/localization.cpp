/*
 * Answers term lookups from a list of tables in one current language. LoadFolder and AddTable fill
 * the list and collect the languages, SetLanguage picks one of those through Match, and Translate
 * asks the tables in turn. The order of adding matters twice: it decides which table answers for a
 * shared key, and which language serves when none is set.
 */
#include "engine/localization/localization.h"

#include <algorithm>

#include "engine/core/static_reset.h"
#include "engine/localization/right_to_left.h"
#include "engine/text/casing.h"

namespace engine {
namespace {

std::string_view PrimaryPart(std::string_view code) { return code.substr(0, code.find_first_of("-_")); }

}  // namespace

void Localization::AddTable(TermTable table) {
  for (const std::string& language : table.Languages()) {
    if (std::find(languages_.begin(), languages_.end(), language) == languages_.end()) languages_.push_back(language);
  }
  tables_.push_back(std::move(table));
}

std::vector<TermTableProblem> Localization::LoadFolder(const std::filesystem::path& folder) {
  std::vector<TermTableProblem> problems;
  std::error_code error;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".tsv") files.push_back(entry.path());
  }
  // A folder that cannot be opened gives an empty range, so the loop is skipped and the error
  // shows here.
  if (error) {
    problems.push_back({folder.string(), 0, "the folder cannot be read: " + error.message()});
    return problems;
  }
  // Directory order is unspecified; sorting fixes which table wins a key that two files define.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    TermTableLoad load = TermTable::Load(file);
    problems.insert(problems.end(), load.problems.begin(), load.problems.end());
    if (!load.table.Languages().empty()) AddTable(std::move(load.table));
  }
  return problems;
}

std::optional<std::string> Localization::Match(std::string_view code) const {
  for (const std::string& language : languages_) {
    if (language == code) return language;
  }
  for (const std::string& language : languages_) {
    if (EqualsIgnoreCase(language, code)) return language;
  }
  // For the languages "en-US" and "en-GB", the code "en-gb" already found "en-GB" above, while
  // "en" gets here and takes the first, "en-US".
  for (const std::string& language : languages_) {
    if (EqualsIgnoreCase(PrimaryPart(language), PrimaryPart(code))) return language;
  }
  return std::nullopt;
}

bool Localization::SetLanguage(std::string_view code) {
  auto match = Match(code);
  if (!match) return false;
  // Keeps the table's own spelling, since LanguageIndex compares codes exactly.
  language_ = *std::move(match);
  return true;
}

std::string Localization::CurrentLanguage() const {
  if (!language_.empty()) return language_;
  return languages_.empty() ? std::string() : languages_.front();
}

Translation Localization::Translate(std::string_view key, bool fix_right_to_left) const {
  const std::string language = CurrentLanguage();
  for (const TermTable& table : tables_) {
    if (!table.HasKey(key)) continue;
    const auto index = table.LanguageIndex(language);
    const std::string* term = index ? table.Find(key, *index) : nullptr;
    // The first table with the key settles it: a missing language or an empty term does not send
    // the search on to later tables.
    if (term == nullptr || term->empty()) return {TermStatus::Empty, {}};
    return {TermStatus::Found, fix_right_to_left ? FixRightToLeft(*term) : *term};
  }
  return {TermStatus::Missing, {}};
}

Localization& Localization::Shared() {
  static Localization shared;
  static const bool resetsWithEachRuntime = (StaticReset::Register(&Localization::ResetShared), true);
  (void)resetsWithEachRuntime;
  return shared;
}

// Assigns in place, so references from Shared() stay valid while the tables and the language are
// dropped.
void Localization::ResetShared() { Shared() = Localization(); }

}  // namespace engine
