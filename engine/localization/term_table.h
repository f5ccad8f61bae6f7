#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// A line of a term file that could not be read: "<source>:<line>: <message>".
struct TermTableProblem {
  std::string source;
  int line = 0;
  std::string message;

  std::string ToText() const;
};

struct TermTableLoad;

// Terms by key, one text per language. The file form is UTF-8 text with tab-separated cells:
//
//   # comment lines and blank lines are skipped
//   Key<TAB>en<TAB>de<TAB>he
//   Menu/Play<TAB>Play<TAB>Spielen<TAB>שחק
//
// The first other line names the languages; each following line holds a key and its terms in
// that order. Missing trailing cells are empty terms. Inside a cell "\n", "\r", "\t" and "\\"
// stand for a line break, carriage return, tab and backslash.
class TermTable {
 public:
  TermTable() = default;
  explicit TermTable(std::vector<std::string> languages);

  // Reads what it can: a bad line is skipped and reported, a bad header leaves the table empty.
  static TermTableLoad Parse(std::string_view text, std::string_view source_name);
  static TermTableLoad Load(const std::filesystem::path& file);

  const std::vector<std::string>& Languages() const { return languages_; }
  std::optional<std::size_t> LanguageIndex(std::string_view code) const;
  bool HasKey(std::string_view key) const;
  // The term of a key in a language; nullptr when the key is absent, "" when the term is empty.
  const std::string* Find(std::string_view key, std::size_t language) const;
  // Adds or replaces a term; false when the language is not one of the table's.
  bool SetTerm(std::string_view key, std::string_view language, std::string text);
  std::size_t Size() const { return terms_.size(); }

 private:
  std::vector<std::string> languages_;
  std::unordered_map<std::string, std::vector<std::string>> terms_;
};

struct TermTableLoad {
  TermTable table;
  std::vector<TermTableProblem> problems;
};

}  // namespace engine
