#include "backend/records/search_custom_data.h"

#include <gtest/gtest.h>

#include <vector>

namespace Drennic {
namespace {

TEST(SearchCustomData, TermsBecomeAnArrayOfObjects) {
  const std::vector<SearchCustomData> terms = {
      {"Coins", eSearchOperator::GreaterOrEquals, "100"},
      {"", eSearchOperator::Like, "skipped"},
      {"screenName", eSearchOperator::Like, "Lu\"cky"},
  };
  EXPECT_EQ(SearchCustomData::ToJson(terms),
            R"([{"key":"Coins", "op":">=", "value":"100"}, {"key":"screenName", "op":"%", "value":"Lu\"cky"}])");
  EXPECT_EQ(SearchCustomData::ToJson({}), "");
  EXPECT_EQ(SearchCustomData::ToJson(std::vector<SearchCustomData>{{"", eSearchOperator::Equals, "x"}}), "");
}

TEST(SearchCustomData, OperatorSymbols) {
  const std::vector<std::pair<eSearchOperator, std::string_view>> symbols = {
      {eSearchOperator::Equals, "="},         {eSearchOperator::Disequals, "!"},        {eSearchOperator::Like, "%"},
      {eSearchOperator::Greater, ">"},        {eSearchOperator::GreaterOrEquals, ">="}, {eSearchOperator::Lower, "<"},
      {eSearchOperator::LowerOrEquals, "<="},
  };
  for (const auto& [op, symbol] : symbols) {
    EXPECT_EQ(OperatorSymbol(op), symbol);
  }
}

}  // namespace
}  // namespace Drennic
