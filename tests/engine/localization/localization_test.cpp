/*
 * Checks how translations are looked up across term tables, and how right-to-left text is put into
 * display order. Tables are added in order to a Localization, which gathers their languages,
 * starts with the first and answers each lookup with a text and a status. Terms can also come from
 * a folder of files or live in a shared instance. The right-to-left tests call FixRightToLeft
 * directly, the same kind of reordering that Translate applies by default.
 */
#include "engine/localization/localization.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/localization/right_to_left.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

class LocalizationTest : public test_support::EngineTest {
 protected:
  LocalizationTest() {
    // The order matters: the first language is the one in use until another is set. "Quit" gets no
    // German or Hebrew text on purpose, to give an empty term.
    TermTable table({"en-US", "de", "he"});
    table.SetTerm("Play", "en-US", "Play");
    table.SetTerm("Play", "de", "Spielen");
    table.SetTerm("Play", "he", "\u05e9\u05d7\u05e7");
    table.SetTerm("Quit", "en-US", "Quit");
    localization.AddTable(std::move(table));
  }

  Localization localization;
};

TEST_F(LocalizationTest, FallsBackToTheFirstLanguageAndMatchesCodes) {
  EXPECT_EQ(localization.CurrentLanguage(), "en-US");
  EXPECT_EQ(localization.Translate("Play").text, "Play");
  // Codes match without regard to case, and a bare "en" finds "en-US". An unknown code returns
  // false and leaves the current language alone.
  EXPECT_TRUE(localization.SetLanguage("DE"));
  EXPECT_EQ(localization.Translate("Play").text, "Spielen");
  EXPECT_TRUE(localization.SetLanguage("en"));  // primary part
  EXPECT_EQ(localization.CurrentLanguage(), "en-US");
  EXPECT_FALSE(localization.SetLanguage("fr"));
  EXPECT_EQ(localization.CurrentLanguage(), "en-US");
}

TEST_F(LocalizationTest, ReportsMissingAndEmptyTerms) {
  EXPECT_EQ(localization.Translate("Nothing").status, TermStatus::Missing);
  localization.SetLanguage("de");
  // Missing means that no table knows the key; Empty means that the key exists without text in
  // this language. The English text is not used in its place.
  const Translation empty = localization.Translate("Quit");
  EXPECT_EQ(empty.status, TermStatus::Empty);
  EXPECT_EQ(empty.text, "");
  EXPECT_FALSE(empty.Found());
}

TEST_F(LocalizationTest, FixesRightToLeftTermsOnlyWhenAsked) {
  localization.SetLanguage("he");
  EXPECT_EQ(localization.Translate("Play").text, "\u05e7\u05d7\u05e9");
  // Passing false returns the letters in their stored order, for text that is laid out from right
  // to left elsewhere.
  EXPECT_EQ(localization.Translate("Play", false).text, "\u05e9\u05d7\u05e7");
}

TEST_F(LocalizationTest, LaterTablesAddLanguagesAndEarlierTablesWin) {
  TermTable more({"fr", "en-US"});
  more.SetTerm("Play", "en-US", "Not this one");
  more.SetTerm("Bet", "fr", "Miser");
  // The new table adds only "fr" to the list, since "en-US" is already there, and its own "Play"
  // does not replace the earlier one.
  localization.AddTable(std::move(more));
  EXPECT_EQ(localization.Languages(), (std::vector<std::string>{"en-US", "de", "he", "fr"}));
  EXPECT_EQ(localization.Translate("Play").text, "Play");
  localization.SetLanguage("fr");
  EXPECT_EQ(localization.Translate("Bet").text, "Miser");
  EXPECT_EQ(localization.Translate("Play").status, TermStatus::Empty);  // no French column there
}

TEST(Localization, LoadsEveryTermFileOfAFolder) {
  const test_support::TempFolder temporary;
  const std::filesystem::path& folder = temporary.path();
  // Each stream is a temporary that closes at the end of its statement, so the files are fully
  // written before the folder is loaded.
  std::ofstream(folder / "a.tsv") << "Key\ten\nHello\tHello\n";
  std::ofstream(folder / "b.tsv") << "Key\ten\tde\nBye\tBye\tTsch\u00fcss\nBad\n\tx\n";
  std::ofstream(folder / "notes.txt") << "not a table";
  Localization localization;
  const auto problems = localization.LoadFolder(folder);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].line, 4);
  EXPECT_EQ(localization.Languages(), (std::vector<std::string>{"en", "de"}));
  localization.SetLanguage("de");
  EXPECT_EQ(localization.Translate("Bye").text, "Tsch\u00fcss");
  EXPECT_EQ(localization.Translate("Hello").status, TermStatus::Empty);
  // A folder that does not exist is reported as a problem, not thrown.
  EXPECT_EQ(Localization().LoadFolder(folder / "absent").size(), 1u);
}

TEST(Localization, SharedInstanceResets) {
  TermTable table({"en"});
  table.SetTerm("A", "en", "a");
  Localization::Shared().AddTable(std::move(table));
  EXPECT_TRUE(Localization::Shared().Translate("A").Found());
  // The shared instance outlives a single test, so the reset also keeps its term away from later
  // ones.
  Localization::ResetShared();
  EXPECT_EQ(Localization::Shared().Translate("A").status, TermStatus::Missing);
}

TEST(RightToLeft, ReversesRightToLeftRunsKeepingNumbersAndLatinText) {
  struct Case {
    const char* name;
    std::string text;
    std::string fixed;
  };
  const std::string shalom = "\u05e9\u05dc\u05d5\u05dd";    // שלום
  const std::string reversed = "\u05dd\u05d5\u05dc\u05e9";  // םולש
  const std::string olam = "\u05e2\u05d5\u05dc\u05dd";      // עולם
  const std::string olam_reversed = "\u05dd\u05dc\u05d5\u05e2";
  // The expected texts are in display order. A line that starts with Hebrew is turned as a whole,
  // so "shalom 12 olam 3.5" ends up as 3.5, olam, 12, shalom, with the digits inside each number
  // unchanged; one that starts with Latin text turns only the Hebrew stretch. Reversing "(olam)"
  // alone would give ")olam(" with its letters turned, hence the mirroring. A mark moves along
  // with the letter before it, and an invalid byte becomes U+FFFD.
  const Case cases[] = {
      {"plain left-to-right text stays", "Score 123 (max)", "Score 123 (max)"},
      {"one word", shalom, reversed},
      {"words swap places", shalom + " " + olam, olam_reversed + " " + reversed},
      {"numbers keep their order", shalom + " 12 " + olam + " 3.5", "3.5 " + olam_reversed + " 12 " + reversed},
      {"a left-to-right line reverses only its Hebrew run", "Hi " + shalom + " you", "Hi " + reversed + " you"},
      {"Latin words inside a Hebrew line keep their order", shalom + " Hello world " + olam,
       olam_reversed + " Hello world " + reversed},
      {"brackets inside a reversed run mirror", "a " + shalom + " (1) " + olam + " b",
       "a " + olam_reversed + " (1) " + reversed + " b"},
      {"brackets mirror", shalom + " (" + olam + ")", "(" + olam_reversed + ") " + reversed},
      {"lines are fixed one by one", shalom + "\n" + olam, reversed + "\n" + olam_reversed},
      {"marks stay after their letter", "\u05d1\u05bc\u05d0", "\u05d0\u05d1\u05bc"},
      {"Arabic with Arabic-Indic digits", "\u0645\u0631\u062d\u0628\u0627 \u0661\u0662",
       "\u0661\u0662 \u0627\u0628\u062d\u0631\u0645"},
      {"invalid bytes do not stop the fix", shalom + "\xff", "\uFFFD" + reversed},
  };
  for (const Case& c : cases) EXPECT_EQ(FixRightToLeft(c.text), c.fixed) << c.name;
}

}  // namespace
}  // namespace engine
