/*
 * Checks Format, which fills numbered placeholders of the form {index,width:specifier} from its
 * arguments. Numbers and dates follow the culture passed in, text ignores its specifier, and other
 * types are written through a TextForm specialization. Malformed formats must throw FormatError.
 */
#include "engine/text/composite_format.h"

#include <gtest/gtest.h>

#include "engine/text/format_error.h"

namespace engine {

struct Score {
  int points;
};

// Has to be declared before the first Format call that takes a Score, and in namespace engine
// itself, since a specialization belongs to the namespace of its template.
template <>
struct TextForm<Score> {
  static std::string Of(const Score& score) { return std::to_string(score.points) + " pts"; }
};

namespace {

const Culture& kUs = Culture::EnglishUnitedStates();
const Culture& kDe = Culture::German();

TEST(CompositeFormat, PlacesArgumentsWithTheirSpecifiers) {
  EXPECT_EQ(Format(kUs, "{0}{1}{2}", "a", 1, 2.5), "a12.5");
  EXPECT_EQ(Format(kDe, "{0}{1}{2}", "a", 1, 2.5), "a12,5");
  EXPECT_EQ(Format(kUs, "gamedata:{0:D2}:{1}", 3, "slot"), "gamedata:03:slot");
  EXPECT_EQ(Format(kUs, "{0:N0} coins", 1234567), "1,234,567 coins");
  EXPECT_EQ(Format(kDe, "{0:N0} coins", 1234567), "1.234.567 coins");
  EXPECT_EQ(Format(kUs, "{0}%", 0.5f * 100), "50%");
  EXPECT_EQ(Format(kUs, "{0}\n\r{1}", "top", "bottom"), "top\n\rbottom");
  EXPECT_EQ(Format(kUs, "{1}/{0}/{1}", 1, 2), "2/1/2");
  EXPECT_EQ(Format(kUs, "{0:0}:{1:00}", 4, 7), "4:07");
  EXPECT_EQ(Format(kUs, "{0} {1}", true, 'x'), "True x");
}

TEST(CompositeFormat, IgnoresSpecifiersOnTextAndFormatsOtherTypesThroughTheirTextForm) {
  EXPECT_EQ(Format(kUs, "{0:N2}", std::string("plain")), "plain");
  EXPECT_EQ(Format(kUs, "[{0}]", Score{12}), "[12 pts]");
}

TEST(CompositeFormat, AlignsInUtf16Units) {
  EXPECT_EQ(Format(kUs, "[{0,5}]", 42), "[   42]");
  EXPECT_EQ(Format(kUs, "[{0,-5}]", "ab"), "[ab   ]");
  // Three UTF-16 units but five UTF-8 bytes: a width of 4 adds one blank, where counting bytes
  // would add none.
  EXPECT_EQ(Format(kUs, "[{0,4}]", "\u00e9t\u00e9"), "[ \u00e9t\u00e9]");
  EXPECT_EQ(Format(kUs, "[{0,2}]", "long"), "[long]");
}

TEST(CompositeFormat, WritesDoubledBracesAsLiterals) {
  // Read as "{{", "{0}", "}}": a literal brace, the argument, a literal brace.
  EXPECT_EQ(Format(kUs, "{{{0}}}", 7), "{7}");
  EXPECT_EQ(Format(kUs, "}}{{"), "}{");
}

TEST(CompositeFormat, FormatsDatesAndSpans) {
  const DateTime when(2024, 3, 5, 14, 7, 9);
  EXPECT_EQ(Format(kUs, "{0:yyyy-MM-dd HH:mm:ss}", when), "2024-03-05 14:07:09");
  EXPECT_EQ(Format(kDe, "{0:d MMMM yyyy}", when), "5 März 2024");
  EXPECT_EQ(Format(kUs, "{0}", TimeSpan(1, 2, 3, 4, 500)), "1.02:03:04.5000000");
}

TEST(CompositeFormat, MalformedFormatsThrowFormatError) {
  // Just one argument is passed, so "{1}" fails for its index although it is well formed.
  for (const char* format : {"{", "}", "{0", "{x}", "{1}", "{0:N2", "{0,}", "{0,-}", "{0:{}}", "a}b", "{-1}",
                             "{99999999999}", "{0,99999999}"}) {
    EXPECT_THROW(Format(kUs, format, 5), FormatError) << format;
  }
  EXPECT_THROW(Format(kUs, "{0:Q}", 5), FormatError);
}

}  // namespace
}  // namespace engine
