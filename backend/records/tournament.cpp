/*
 * Fills tournaments from the backend's JSON and builds quick ones locally. Every constructor that
 * reads JSON starts from the current time, and the mapping then overwrites what the table holds.
 * QuickTournament gathers distinct players with the local user first, then pairs them through
 * MatchOf: three fixed matches for two players, all ordered pairs for more.
 */
#include "backend/records/tournament.h"

#include <algorithm>
#include <map>

#include "backend/drennic_manager.h"
#include "backend/json/backend_json_extensions.h"
#include "backend/records/record_dates.h"
#include "engine/core/wall_clock.h"

namespace Drennic {
namespace {

std::shared_ptr<Match> MatchOf(const Profile& first, const Profile& second) {
  auto match = std::make_shared<Match>();
  match->AddUser(first);
  match->AddUser(second);
  return match;
}

}  // namespace

Tournament::Tournament() : dateCreation(engine::WallClock::Now()) {}

// Delegating first sets dateCreation to now, which stays when the text has no creation date.
Tournament::Tournament(std::string_view json) : Tournament() { FromJson(json); }

Tournament::Tournament(const JsonTable& table) : Tournament() { FromHashtable(table); }

void Tournament::FromJson(std::string_view text) {
  if (const std::optional<JsonTable> table = hashtableFromJson(text)) FromHashtable(*table);
}

void Tournament::FromHashtable(const JsonTable& table) {
  if (const JsonValue* value = FindValue(table, "Id")) id = Int64Of(*value).value_or(0);
  if (const JsonValue* value = FindValue(table, "IdOwner")) idOwner = Int64Of(*value).value_or(0);
  if (const JsonValue* value = FindValue(table, "Title")) title = TextOf(*value);
  ReadCreationDate(table, "DateCreation", dateCreation);
  ReadFinishedFlag(table, finished);
  ReadOptionalDate(table, "DateFinished", dateFinished);
  if (const JsonValue* value = FindValue(table, "CustomData")) {
    if (const JsonTable* data = value->AsTable()) customData = *data;
  }
  if (const JsonValue* value = FindValue(table, "OwnerAI")) {
    Profile account;
    // The owner arrives as JSON text inside the table, so it is parsed on its own.
    account.FromJson(TextOf(*value));
    // An account without a positive id leaves the earlier owner in place.
    if (account.id >= 1) owner = std::move(account);
  }
  if (const JsonValue* value = FindValue(table, "Matches")) {
    if (const JsonList* list = value->AsList()) {
      matches.clear();
      for (const JsonValue& element : *list) {
        if (const JsonTable* match = element.AsTable()) matches.emplace_back(*match);
      }
    }
  }
}

std::shared_ptr<Tournament> Tournament::QuickTournament(const std::vector<std::shared_ptr<User>>& accounts) {
  auto tournament = std::make_shared<Tournament>();
  const std::shared_ptr<User> local = DrennicManager::localUser();
  // Only the Profile part is copied. With no local user a blank player with id 0 takes the first
  // seat, so accounts with id 0 count as repeats.
  const Profile me = local ? static_cast<const Profile&>(*local) : Profile();
  std::vector<Profile> players{me};
  for (const std::shared_ptr<User>& account : accounts) {
    if (!account) continue;
    const bool repeated = std::any_of(players.begin(), players.end(),
                                      [&account](const Profile& player) { return player.id == account->id; });
    if (!repeated) players.push_back(*account);
  }
  if (players.size() == 2) {
    // Players A and B meet as AB, BA, AB, so A comes first twice.
    for (const auto& [first, second] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{0, 1}}) {
      tournament->matches.push_back(*MatchOf(players[first], players[second]));
    }
    return tournament;
  }
  if (players.size() < 2) return tournament;
  std::vector<std::vector<std::shared_ptr<Match>>> lists(players.size());
  for (std::size_t p = 0; p < players.size(); ++p) {
    for (std::size_t q = 0; q < players.size(); ++q) {
      if (p != q) lists[p].push_back(MatchOf(players[p], players[q]));
    }
  }
  // One match is taken from each player's list per round: A, B and C give AB, BA, CA, then AC, BC,
  // CB.
  for (std::size_t round = 0; round < players.size(); ++round) {
    for (const auto& list : lists) {
      // Each list is one shorter than the player count, so the last round adds nothing.
      if (round < list.size()) tournament->matches.push_back(*list[round]);
    }
  }
  return tournament;
}

}  // namespace Drennic
