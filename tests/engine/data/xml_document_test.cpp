/*
 * Text or a file is parsed into a document whose elements are then looked up by name and read
 * through their attributes. The tests pin the order of that lookup and the exact wording of the
 * errors for missing attributes, malformed text and unreadable files, including the byte offset of
 * a parse failure.
 */
#include "engine/data/xml_document.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/engine/data/data_error_text.h"
#include "tests/support/temp_folder.h"

namespace {

using data_test::DataErrorText;
using engine::RequiredAttribute;
using engine::XmlDocument;
using ::testing::HasSubstr;

// One row sits inside another and "rows" only begins with the searched name, so the lookup must
// descend into matches and compare whole names.
constexpr const char* kPayTable = R"(<?xml version="1.0"?>
<table>
  <row Hand="FLUSH" Bet1="6"/>
  <group><row Hand="PAIR" Bet1="1"><row Hand="NESTED" Bet1="2"/></row></group>
  <rows/>
  <row Hand="FLUSH" Bet1="7"/>
</table>)";

TEST(XmlDocumentTest, FindsElementsByNameAtAnyDepthInDocumentOrder) {
  const XmlDocument xml = XmlDocument::FromText(kPayTable);
  std::vector<std::string> hands;
  for (const pugi::xml_node row : xml.ElementsNamed("row")) hands.emplace_back(RequiredAttribute(row, "Hand"));
  EXPECT_EQ(hands, (std::vector<std::string>{"FLUSH", "PAIR", "NESTED", "FLUSH"}));
  EXPECT_STREQ(xml.Root().name(), "table");
  EXPECT_TRUE(xml.ElementsNamed("missing").empty());
}

TEST(XmlDocumentTest, AMissingAttributeIsAClearError) {
  const XmlDocument xml = XmlDocument::FromText(R"(<row Hand="FLUSH"/>)");
  EXPECT_EQ(RequiredAttribute(xml.Root(), "Hand"), "FLUSH");
  EXPECT_EQ(DataErrorText([&] { RequiredAttribute(xml.Root(), "Bet1"); }),
            R"(XML element <row> has no attribute "Bet1")");
}

TEST(XmlDocumentTest, TextThatIsNotWellFormedIsAClearError) {
  struct Case {
    std::string text;
    const char* message;
  };
  // Offsets count bytes from zero: in the second case <table> and <row> fill 12 bytes and "</" two
  // more, so 14 is the mismatched closing name. The explicit length of 8 keeps the zero byte and
  // what follows it in the string.
  const Case cases[] = {
      {"", "Bad XML in text at offset 0: No document element found"},
      {"<table><row></table>", "Bad XML in text at offset 14: Start-end tags mismatch"},
      {"<row Hand=FLUSH/>", "Bad XML in text at offset 10: Error parsing element attribute"},
      {std::string("<a>\0</a>", 8), "Bad XML in text"},
      {std::string(100000, '<'), "Bad XML in text"},
  };
  for (const Case& c : cases) {
    EXPECT_THAT(DataErrorText([&] { XmlDocument::FromText(c.text); }), HasSubstr(c.message)) << c.text.substr(0, 40);
  }
}

TEST(XmlDocumentTest, LoadsFromAFileAndNamesAFileItCannotRead) {
  const test_support::TempFolder folder;
  const auto path = folder.path() / "table.xml";
  // The temporary stream is closed at the end of this statement, so the table is on disk before it
  // is read.
  std::ofstream(path) << kPayTable;
  EXPECT_EQ(XmlDocument::FromFile(path).ElementsNamed("row").size(), 4u);

  const auto missing = folder.path() / "missing.xml";
  EXPECT_EQ(DataErrorText([&] { XmlDocument::FromFile(missing); }),
            "Cannot read XML from " + missing.string() + ": File was not found");
}

}  // namespace
