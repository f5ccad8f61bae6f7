#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Game::Scripts::Poker {

// One row of the pay table: units paid at bet levels 1 to 5 (a unit is 10 credits).
struct PokerHandTable {
  int bet1 = 0;
  int bet2 = 0;
  int bet3 = 0;
  int bet4 = 0;
  int bet5 = 0;

  bool operator==(const PokerHandTable&) const = default;
};

using PayTableRows = std::map<std::string, PokerHandTable, std::less<>>;

// Every "row" element at any depth, in document order, with the attributes Hand and Bet1 to Bet5
// (decimal integers); a later row for the same hand replaces an earlier one. Throws
// engine::DataError naming the problem for text that is not well formed, a missing attribute or a
// bet that is not a decimal integer.
PayTableRows ReadPayTable(std::string_view xml);

}  // namespace Game::Scripts::Poker

namespace Game::Scripts::XML {

// The pay table read from the text resource "jacksOrBetter". One is registered for the Runtime.
class XMLManager {
 public:
  static constexpr const char* kResource = "jacksOrBetter";

  // The registered table, or none.
  static XMLManager* Instance();
  // Reads and registers the table unless one is registered; a missing or malformed resource is
  // logged as an error and answers false with nothing registered.
  static bool Load();

  explicit XMLManager(Poker::PayTableRows rows) : pokerHandTable_(std::move(rows)) {}

  const Poker::PayTableRows& PokerHandTable() const { return pokerHandTable_; }
  // Units for the combination name at bet level 1 to 5; 0 for a hand without a row or another level.
  int Units(std::string_view hand, int betLevel) const;

 private:
  Poker::PayTableRows pokerHandTable_;
};

}  // namespace Game::Scripts::XML
