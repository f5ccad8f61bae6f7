#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace re2 {
class RE2;
}

namespace engine {

struct RegexOptions {
  bool caseInsensitive = false;
};

struct RegexMatch {
  std::size_t position = 0;         // byte offset of the whole match in the searched text
  std::vector<std::string> groups;  // [0] the whole match, then each group; "" when a group took no part
};

// A compiled regular expression in the common Perl-style syntax, over UTF-8 text. Matching
// runs in time linear in the text, so no pattern or input can make a match run away; there is
// no need for a time limit. Back-references and look-around are not part of that syntax.
class Regex {
 public:
  // Throws DataError with the compiler's reason for a pattern that does not compile.
  explicit Regex(std::string_view pattern, RegexOptions options = {});
  ~Regex();
  Regex(Regex&&) noexcept;
  Regex& operator=(Regex&&) noexcept;

  bool FullMatch(std::string_view text) const;
  bool PartialMatch(std::string_view text) const;  // anywhere in the text
  std::optional<RegexMatch> Find(std::string_view text) const;
  std::vector<RegexMatch> FindAll(std::string_view text) const;  // left to right, not overlapping

  // Each match replaced by what `replacement` makes of it, the text between kept as it is.
  std::string ReplaceAll(std::string_view text, const std::function<std::string(const RegexMatch&)>& replacement) const;

 private:
  std::optional<RegexMatch> FindFrom(std::string_view text, std::size_t start) const;
  static std::size_t NextStart(std::string_view text, const RegexMatch& match);

  std::unique_ptr<re2::RE2> compiled_;
};

}  // namespace engine
