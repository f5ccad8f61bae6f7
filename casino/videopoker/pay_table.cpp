/*
 * Turns the pay table's XML text into a map from hand name to five bet columns and answers payout
 * lookups from it. Load fetches the text resource, parses it and registers the finished manager,
 * so a lookup through Instance needs a successful Load first. Parse problems travel as DataError
 * up to Load, which logs them and answers false.
 */
#include "casino/videopoker/pay_table.h"

#include <fmt/format.h>

#include <memory>

#include "casino/videopoker/registered.h"
#include "engine/core/data_asset.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/data/data_error.h"
#include "engine/data/xml_document.h"
#include "engine/text/number_parse.h"

namespace Game::Scripts::Poker {
namespace {

// Parses with the invariant culture so that the device's language settings cannot change how a bet
// is read. The error carries the row's offset in the text, the attribute and its value, enough to
// find the bad entry.
int ReadBet(pugi::xml_node row, const char* attribute) {
  const std::string_view text = engine::RequiredAttribute(row, attribute);
  const auto bet = engine::TryParseInt32(text, engine::Culture::Invariant());
  if (!bet) {
    throw engine::DataError(fmt::format("pay table row at offset {}: {} \"{}\" is not a decimal integer",
                                        row.offset_debug(), attribute, text));
  }
  return *bet;
}

}  // namespace

PayTableRows ReadPayTable(std::string_view xml) {
  const engine::XmlDocument document = engine::XmlDocument::FromText(xml);
  PayTableRows rows;
  for (const pugi::xml_node row : document.ElementsNamed("row")) {
    std::string hand(engine::RequiredAttribute(row, "Hand"));
    // Braces evaluate their entries left to right, so with several bad bets in a row the error
    // names the lowest column.
    rows.insert_or_assign(std::move(hand),
                          PokerHandTable{ReadBet(row, "Bet1"), ReadBet(row, "Bet2"), ReadBet(row, "Bet3"),
                                         ReadBet(row, "Bet4"), ReadBet(row, "Bet5")});
  }
  return rows;
}

}  // namespace Game::Scripts::Poker

namespace Game::Scripts::XML {

XMLManager* XMLManager::Instance() { return Registered<XMLManager>::Find(); }

bool XMLManager::Load() {
  if (Instance()) return true;
  const auto resource = engine::Resources::Load<engine::TextAsset>(kResource);
  if (!resource) {
    engine::Log::Error("The pay table \"{}\" is missing", kResource);
    return false;
  }
  try {
    // The table is parsed in full before Register runs, so a throw leaves nothing registered and a
    // later Load can try again.
    Registered<XMLManager>::Register(std::make_shared<XMLManager>(Poker::ReadPayTable(resource->text())));
    return true;
  } catch (const engine::DataError& error) {
    engine::Log::Error("The pay table \"{}\" cannot be read: {}", kResource, error.what());
    return false;
  }
}

int XMLManager::Units(std::string_view hand, int betLevel) const {
  // The map's transparent comparison lets the string_view be looked up without building a
  // std::string.
  const auto found = pokerHandTable_.find(hand);
  if (found == pokerHandTable_.end()) return 0;
  const Poker::PokerHandTable& row = found->second;
  switch (betLevel) {
    case 1:
      return row.bet1;
    case 2:
      return row.bet2;
    case 3:
      return row.bet3;
    case 4:
      return row.bet4;
    case 5:
      return row.bet5;
    default:
      return 0;
  }
}

}  // namespace Game::Scripts::XML
