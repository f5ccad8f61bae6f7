/*
 * Reads tab-separated term tables and answers lookups in them. Load brings a file into memory and
 * Parse goes through it line by line: the first line that is neither blank nor a comment names the
 * languages, and later ones give a key and its terms in the same column order. Problems are
 * gathered, not thrown: a bad header ends the parse with an empty table, while a bad row is left
 * out and the rest goes on. A stored key has one term per language, empty where the row gave none.
 */
#include "engine/localization/term_table.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/text/unicode.h"

namespace engine {
namespace {

// Gives at least one cell, even for an empty line, so cells[0] exists; neighbouring tabs make
// empty cells. The cells point into the caller's text.
std::vector<std::string_view> SplitCells(std::string_view line) {
  std::vector<std::string_view> cells;
  std::size_t start = 0;
  for (std::size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t', start)) {
    cells.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
  cells.push_back(line.substr(start));
  return cells;
}

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool IsValidUtf8(std::string_view text) {
  // Decoding turns each bad byte into U+FFFD; a text that had none decodes to the same bytes.
  return EncodeUtf8(DecodeUtf8(text)) == text;
}

// The cell's text with its escapes resolved, or the problem with them.
std::optional<std::string> Unescape(std::string_view cell, std::string& problem) {
  std::string out;
  out.reserve(cell.size());
  for (std::size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] != '\\') {
      out.push_back(cell[i]);
      continue;
    }
    const char next = i + 1 < cell.size() ? cell[i + 1] : '\0';
    switch (next) {
      case 'n':
        out.push_back('\n');
        break;
      case 'r':
        out.push_back('\r');
        break;
      case 't':
        out.push_back('\t');
        break;
      case '\\':
        out.push_back('\\');
        break;
      default:
        problem = next == '\0' ? "a cell ends in a lone backslash" : std::string("unknown escape \\") + next;
        return std::nullopt;
    }
    // Steps over the escaped character, so two backslashes and an n give a backslash and an n, not
    // a line break.
    ++i;
  }
  return out;
}

}  // namespace

std::string TermTableProblem::ToText() const { return source + ":" + std::to_string(line) + ": " + message; }

TermTable::TermTable(std::vector<std::string> languages) : languages_(std::move(languages)) {}

TermTableLoad TermTable::Parse(std::string_view text, std::string_view source_name) {
  TermTableLoad load;
  const auto report = [&](int line, std::string message) {
    load.problems.push_back({std::string(source_name), line, std::move(message)});
  };
  // Left in place, this byte order mark would hide a '#' that starts the first line.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::unordered_map<std::string, int> first_line_of;
  bool header_read = false;
  int line_number = 0;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++line_number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    // Comes before the UTF-8 check, so a comment may hold any bytes. A '#' after a space starts no
    // comment.
    if (TrimBlanks(line).empty() || line.starts_with('#')) continue;
    if (!IsValidUtf8(line)) {
      report(line_number, "the line is not valid UTF-8");
      if (!header_read) return load;
      continue;
    }
    const auto cells = SplitCells(line);
    if (!header_read) {
      header_read = true;
      std::vector<std::string> languages;
      // The header's first cell stands over the keys, and its text is ignored.
      for (std::size_t i = 1; i < cells.size(); ++i) {
        const std::string code(TrimBlanks(cells[i]));
        if (code.empty()) {
          report(line_number, "the header has an empty language code in column " + std::to_string(i + 1));
          return load;
        }
        if (std::find(languages.begin(), languages.end(), code) != languages.end()) {
          report(line_number, "the header names language \"" + code + "\" twice");
          return load;
        }
        languages.push_back(code);
      }
      if (languages.empty()) {
        report(line_number, "the header names no language");
        return load;
      }
      load.table = TermTable(std::move(languages));
      continue;
    }
    const std::string key(TrimBlanks(cells[0]));
    const std::size_t language_count = load.table.languages_.size();
    if (key.empty()) {
      report(line_number, "the line has no key");
      continue;
    }
    // Too few terms are accepted, too many are not: with three languages, a row of one term gets
    // two empty ones and a row of four is refused.
    if (cells.size() - 1 > language_count) {
      report(line_number, "\"" + key + "\" has " + std::to_string(cells.size() - 1) + " terms but the header names " +
                              std::to_string(language_count) + " languages");
      continue;
    }
    if (const auto seen = first_line_of.find(key); seen != first_line_of.end()) {
      report(line_number, "\"" + key + "\" was already defined on line " + std::to_string(seen->second));
      continue;
    }
    std::vector<std::string> terms(language_count);
    std::string problem;
    bool readable = true;
    // Terms are not trimmed, unlike keys and language codes, so their outer spaces are kept.
    for (std::size_t i = 1; i < cells.size() && readable; ++i) {
      auto term = Unescape(cells[i], problem);
      readable = term.has_value();
      if (readable) terms[i - 1] = *std::move(term);
    }
    if (!readable) {
      report(line_number, "\"" + key + "\": " + problem);
      continue;
    }
    // Noted only once the row is accepted, so a row refused for a bad escape does not block a
    // later one with the same key.
    first_line_of.emplace(key, line_number);
    load.table.terms_.emplace(key, std::move(terms));
  }
  if (!header_read) report(line_number, "the file has no header line");
  return load;
}

TermTableLoad TermTable::Load(const std::filesystem::path& file) {
  // Binary mode keeps the bytes as they are; Parse itself takes off the '\r' of Windows line ends.
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    TermTableLoad load;
    load.problems.push_back({file.string(), 0, "the file cannot be opened"});
    return load;
  }
  std::ostringstream contents;
  contents << stream.rdbuf();
  return Parse(contents.str(), file.string());
}

std::optional<std::size_t> TermTable::LanguageIndex(std::string_view code) const {
  const auto found = std::find(languages_.begin(), languages_.end(), code);
  if (found == languages_.end()) return std::nullopt;
  return static_cast<std::size_t>(found - languages_.begin());
}

bool TermTable::HasKey(std::string_view key) const { return terms_.contains(std::string(key)); }

// Null means no such key or language; a term left empty in the table comes back as a pointer to an
// empty string.
const std::string* TermTable::Find(std::string_view key, std::size_t language) const {
  const auto found = terms_.find(std::string(key));
  if (found == terms_.end() || language >= found->second.size()) return nullptr;
  return &found->second[language];
}

bool TermTable::SetTerm(std::string_view key, std::string_view language, std::string text) {
  const auto index = LanguageIndex(language);
  // Checked before terms_ is indexed below, which would add the key even for an unknown language.
  if (!index) return false;
  auto& terms = terms_[std::string(key)];
  // Gives a new key one empty term per language and leaves the terms of an existing key as they
  // were.
  terms.resize(languages_.size());
  terms[*index] = std::move(text);
  return true;
}

}  // namespace engine
