// Arbitrary text as a term file: problems are reported with a line of the text, and whatever
// reads is served by a localization in the table's languages, fixed for right-to-left display.
#include "engine/localization/term_table.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/localization/localization.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::TextOf(data, size);
  engine::TermTableLoad load = engine::TermTable::Parse(text, "fuzz.tsv");
  const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
  for (const engine::TermTableProblem& problem : load.problems) {
    if (problem.line < 0 || problem.line > lines || problem.message.empty()) __builtin_trap();
    (void)problem.ToText();
  }
  const std::vector<std::string> languages = load.table.Languages();
  engine::Localization localization;
  localization.AddTable(std::move(load.table));
  // A few languages are enough to reach every path; each line's first cell is a key, or text
  // that is not one.
  for (std::size_t i = 0; i < std::min<std::size_t>(languages.size(), 3); ++i) {
    if (!localization.SetLanguage(languages[i])) __builtin_trap();
    for (std::string_view rest = text; !rest.empty();) {
      const auto [line, after] = fuzz::SplitAt(rest, '\n');
      (void)localization.Translate(fuzz::SplitAt(line, '\t').first);
      rest = after;
    }
  }
  return 0;
}
