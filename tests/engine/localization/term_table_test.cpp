/*
 * Feeds tab-separated texts to the term table parser and checks both halves of its result, the
 * table and the list of problems. A bad line costs that line and leaves the rest readable, while a
 * bad header leaves a table with no languages. The name passed beside the text comes back at the
 * front of the problem texts.
 */
#include "engine/localization/term_table.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {

// Flattens the problems to strings, so that one comparison covers their wording, number and order.
std::vector<std::string> ProblemTexts(const TermTableLoad& load) {
  std::vector<std::string> texts;
  for (const TermTableProblem& problem : load.problems) texts.push_back(problem.ToText());
  return texts;
}

TEST(TermTable, ReadsTermsCommentsEscapesAndShortLines) {
  // The text opens with a UTF-8 byte order mark and mixes CRLF with LF. A kept mark would hide the
  // # of the comment line, and a kept carriage return would end up in the last cell, as in "de\r".
  const TermTableLoad load = TermTable::Parse(
      "\xEF\xBB\xBF# menu terms\r\n"
      "Key\ten\tde\r\n"
      "\n"
      "Menu/Play\tPlay\tSpielen\r\n"
      "Menu/Two\tFirst\\nSecond\tA\\tB \\\\ C\n"
      "Menu/Only\tOnly English\n",
      "menu.tsv");
  EXPECT_TRUE(load.problems.empty()) << testing::PrintToString(ProblemTexts(load));
  const TermTable& table = load.table;
  EXPECT_EQ(table.Languages(), (std::vector<std::string>{"en", "de"}));
  EXPECT_EQ(*table.Find("Menu/Play", 1), "Spielen");
  EXPECT_EQ(*table.Find("Menu/Two", 0), "First\nSecond");
  EXPECT_EQ(*table.Find("Menu/Two", 1), "A\tB \\ C");
  EXPECT_EQ(*table.Find("Menu/Only", 1), "");  // a missing cell is an empty term
  // An unknown key gives a null pointer, which keeps it apart from a known key with an empty term.
  EXPECT_EQ(table.Find("Menu/Quit", 0), nullptr);
}

TEST(TermTable, BadLinesAreSkippedAndReportedWithTheirLineNumbers) {
  const TermTableLoad load = TermTable::Parse(
      "Key\ten\tde\n"
      "Good\tyes\tja\n"
      "\tno key\n"
      "Long\ta\tb\tc\n"
      "Good\tagain\n"
      "Escape\tbad \\q\n"
      "Broken\t\xff\n"
      "Trailing\tends in \\\n"
      "Fine\tok\n",
      "t.tsv");
  EXPECT_EQ(ProblemTexts(load), (std::vector<std::string>{
                                    "t.tsv:3: the line has no key",
                                    "t.tsv:4: \"Long\" has 3 terms but the header names 2 languages",
                                    "t.tsv:5: \"Good\" was already defined on line 2",
                                    "t.tsv:6: \"Escape\": unknown escape \\q",
                                    "t.tsv:7: the line is not valid UTF-8",
                                    "t.tsv:8: \"Trailing\": a cell ends in a lone backslash",
                                }));
  EXPECT_EQ(*load.table.Find("Good", 0), "yes");
  EXPECT_EQ(*load.table.Find("Fine", 0), "ok");
  // The second "Good" neither replaces the first nor adds an entry.
  EXPECT_EQ(load.table.Size(), 2u);
}

TEST(TermTable, BadHeadersLeaveTheTableEmpty) {
  struct Case {
    const char* text;
    const char* problem;
  };
  // A missing header is reported on the line after the last one read, hence 2 for a lone comment.
  // Columns count from 1 with the key column included.
  const Case cases[] = {{"", "x:1: the file has no header line"},
                        {"# only a comment\n", "x:2: the file has no header line"},
                        {"Key\n", "x:1: the header names no language"},
                        {"Key\ten\t\tde\n", "x:1: the header has an empty language code in column 3"},
                        {"Key\ten\ten\n", "x:1: the header names language \"en\" twice"}};
  for (const Case& c : cases) {
    const TermTableLoad load = TermTable::Parse(c.text, "x");
    ASSERT_EQ(load.problems.size(), 1u) << c.text;
    EXPECT_EQ(load.problems[0].ToText(), c.problem);
    EXPECT_TRUE(load.table.Languages().empty());
  }
}

TEST(TermTable, LoadReportsAMissingFile) {
  const TermTableLoad load = TermTable::Load("/nonexistent/terms.tsv");
  ASSERT_EQ(load.problems.size(), 1u);
  // Lines count from 1, so 0 stands for the file as a whole.
  EXPECT_EQ(load.problems[0].ToText(), "/nonexistent/terms.tsv:0: the file cannot be opened");
}

}  // namespace
}  // namespace engine
