/*
 * Tests how the pay table is read from XML and how payouts are looked up in it. ReadPayTable turns
 * the text into rows keyed by hand name or throws a DataError; XMLManager then gives the units for
 * a hand at a bet level. The last test loads the shipped table, for which the resources folder
 * must be set before Load.
 */
#include "casino/videopoker/pay_table.h"

#include <gtest/gtest.h>

#include <string>

#include "casino/videopoker/hand_evaluator.h"
#include "engine/core/resources.h"
#include "engine/data/data_error.h"
#include "tests/support/engine_test.h"
#include "tests/support/shipped_resources.h"

namespace {

using Game::Scripts::Poker::PokerHandTable;
using Game::Scripts::Poker::ReadPayTable;
using Game::Scripts::XML::XMLManager;

class PayTableTest : public test_support::EngineTest {};

TEST_F(PayTableTest, RowsAreReadAtAnyDepthAndALaterRowReplacesAnEarlierOne) {
  // Only `row` elements count, so `other` is skipped although it names a hand. The unknown `note`
  // attribute does no harm, and the spaces around 35 are accepted.
  const auto rows = ReadPayTable(R"(<table><group><row Hand="FLUSH" Bet1="6" Bet2="12" Bet3="18" Bet4="24" Bet5="30"/>
    <deeper><row Hand="TWO_PAIR" Bet1="2" Bet2="4" Bet3="6" Bet4="8" Bet5="10" note="ignored"/></deeper></group>
    <other Hand="STRAIGHT" Bet1="1"/>
    <row Hand="FLUSH" Bet1="7" Bet2="14" Bet3="21" Bet4="28" Bet5=" 35 "/></table>)");

  EXPECT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows.at("FLUSH"), (PokerHandTable{7, 14, 21, 28, 35}));
  EXPECT_EQ(rows.at("TWO_PAIR"), (PokerHandTable{2, 4, 6, 8, 10}));
}

TEST_F(PayTableTest, BadTablesAreRefusedWithTheProblemNamed) {
  struct Case {
    const char* label;
    const char* xml;
    // Text the error message must contain: the attribute at fault, or "offset" when the XML itself
    // cannot be parsed.
    const char* named;
  };
  // Numbers are refused, not adjusted: 2.5 is not cut to 2, and 99999999999, past the 32-bit limit
  // of 2147483647, is not clamped.
  const Case cases[] = {
      {"not well formed", R"(<table><row Hand="FLUSH" Bet1="1" Bet2="2" Bet3="3" Bet4="4" Bet5="5"></table>)",
       "offset"},
      {"empty text", "", "offset"},
      {"a missing attribute", R"(<table><row Hand="FLUSH" Bet1="1" Bet2="2" Bet3="3" Bet4="4"/></table>)", "Bet5"},
      {"a missing hand", R"(<table><row Bet1="1" Bet2="2" Bet3="3" Bet4="4" Bet5="5"/></table>)", "Hand"},
      {"a bet with a fraction", R"(<table><row Hand="FLUSH" Bet1="1" Bet2="2.5" Bet3="3" Bet4="4" Bet5="5"/></table>)",
       "Bet2"},
      {"a bet past the integers",
       R"(<table><row Hand="FLUSH" Bet1="1" Bet2="2" Bet3="3" Bet4="4" Bet5="99999999999"/></table>)", "Bet5"},
      {"a bet of words", R"(<table><row Hand="FLUSH" Bet1="one" Bet2="2" Bet3="3" Bet4="4" Bet5="5"/></table>)",
       "Bet1"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.label);
    try {
      ReadPayTable(test.xml);
      // Reached only when nothing was thrown, meaning that a bad table was accepted.
      ADD_FAILURE() << "read";
    } catch (const engine::DataError& error) {
      EXPECT_NE(std::string(error.what()).find(test.named), std::string::npos) << error.what();
    }
  }
}

TEST_F(PayTableTest, APayoutIsTheRowsUnitsAtTheBetLevelAndNothingWithoutARow) {
  XMLManager table(
      ReadPayTable(R"(<t><row Hand="JACKS_OR_BETTER" Bet1="1" Bet2="2" Bet3="3" Bet4="4" Bet5="5"/></t>)"));

  // The row pays as many units as its level, so reading the wrong column would show at once.
  for (int level = 1; level <= 5; ++level) {
    EXPECT_EQ(table.Units("JACKS_OR_BETTER", level), level);
    // A hand without a row pays 0 and is no error, whether it is a losing hand or a winning one
    // the table leaves out.
    EXPECT_EQ(table.Units("NONE", level), 0);
    EXPECT_EQ(table.Units("FLUSH", level), 0);
  }
  // Levels just outside 1 to 5 pay 0 too, and are not moved to the nearest column.
  EXPECT_EQ(table.Units("JACKS_OR_BETTER", 0), 0);
  EXPECT_EQ(table.Units("JACKS_OR_BETTER", 6), 0);
}

TEST_F(PayTableTest, TheShippedTablePaysEveryCombinationButNoneRisingWithTheBet) {
  engine::Resources::SetFolder(test_support::ShippedResources());
  ASSERT_TRUE(XMLManager::Load());
  const XMLManager& table = *XMLManager::Instance();

  // Combinations 0 to 8 are the paying ones; the losing hand comes after them and is checked
  // separately at the end.
  for (int combination = 0; combination < 9; ++combination) {
    const auto name = Game::Scripts::Poker::CombinationName(
        static_cast<Game::Scripts::Poker::HandEvaluator::CardCombinations>(combination));
    SCOPED_TRACE(std::string(name));
    // Stops at 4 because each level is compared with the next. Level 5 needs no check of its own:
    // it is above level 4, which is above 0.
    for (int level = 1; level < 5; ++level) {
      EXPECT_GT(table.Units(name, level), 0);
      EXPECT_LT(table.Units(name, level), table.Units(name, level + 1));
    }
  }
  EXPECT_EQ(table.Units("NONE", 5), 0);
}

}  // namespace
