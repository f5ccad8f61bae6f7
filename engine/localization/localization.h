#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/localization/term_table.h"

namespace engine {

enum class TermStatus { Found, Missing, Empty };

struct Translation {
  TermStatus status = TermStatus::Missing;
  std::string text;  // empty unless found

  bool Found() const { return status == TermStatus::Found; }
};

// Term tables and the current language. A key is looked up in the tables in the order they
// were added; the first that has it answers.
class Localization {
 public:
  void AddTable(TermTable table);
  // Loads every "*.tsv" file of the folder in name order; returns what could not be read.
  std::vector<TermTableProblem> LoadFolder(const std::filesystem::path& folder);

  // Every language of the tables, in order of first appearance.
  const std::vector<std::string>& Languages() const { return languages_; }
  // Accepts a language of the tables, matched exactly, then without case, then by its primary
  // part ("en" for "en-US" and back). False, and the language unchanged, otherwise.
  bool SetLanguage(std::string_view code);
  // The language set, else the first language, else "".
  std::string CurrentLanguage() const;

  // The term of `key` in the current language, fixed for right-to-left display when asked.
  Translation Translate(std::string_view key, bool fix_right_to_left = true) const;

  // The engine's shared instance; Reset empties it as part of the static-state reset.
  static Localization& Shared();
  static void ResetShared();

 private:
  std::optional<std::string> Match(std::string_view code) const;

  std::vector<TermTable> tables_;
  std::vector<std::string> languages_;
  std::string language_;
};

}  // namespace engine
