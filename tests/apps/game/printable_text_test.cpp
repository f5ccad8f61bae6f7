#include "apps/game/printable_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace apps_test {
namespace {

using namespace std::string_view_literals;

TEST(PrintableTextTest, EscapesWhatATerminalWouldNotShowFaithfully) {
  const struct {
    std::string_view bytes;
    std::string printed;
  } cases[] = {
      {"plain text, \"quoted\"", "plain text, \"quoted\""},
      {"Grüße שלום 🎰", "Grüße שלום 🎰"},
      {"a\0b"sv, "a\\x00b"},
      {"tab\there\nnew line\r\x1b[31m\x7f", "tab\\x09here\\x0anew line\\x0d\\x1b[31m\\x7f"},
      {"back\\slash", "back\\\\slash"},
      // Not UTF-8: a lone continuation byte, a cut sequence, an overlong form, a surrogate, a
      // code point past U+10FFFF, and a byte that never starts one.
      {"\x80", "\\x80"},
      {"\xc3", "\\xc3"},
      {"\xe2\x82 x", "\\xe2\\x82 x"},
      {"\xc0\xaf", "\\xc0\\xaf"},
      {"\xe0\x80\xaf", "\\xe0\\x80\\xaf"},
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      {"\xff", "\\xff"},
      // A control character of the second range (U+0085, next line).
      {"\xc2\x85", "\\xc2\\x85"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.printed);
    EXPECT_EQ(PrintableText(c.bytes), c.printed);
  }
}

}  // namespace
}  // namespace apps_test
