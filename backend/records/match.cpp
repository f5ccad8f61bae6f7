/*
 * Reads matches, their participants and round results from backend tables, and edits the
 * participant list locally. Participants own their results; the match's rounds are a copied view
 * of them, arranged by round index. Reading "Users" rebuilds that view, while adding or removing a
 * participant does not, so callers must run FillRounds afterwards if they need it current.
 */
#include "backend/records/match.h"

#include <algorithm>

#include "backend/json/backend_json_extensions.h"
#include "backend/records/backend_date.h"
#include "backend/records/record_dates.h"
#include "engine/core/wall_clock.h"
#include "engine/text/number_parse.h"

namespace Drennic {

MatchRound::MatchRound(const JsonTable& table) {
  if (const JsonValue* value = FindValue(table, "Id")) id = Int64Of(*value).value_or(0);
  if (const JsonValue* value = FindValue(table, "IdMatchAccount")) idMatchAccount = Int64Of(*value).value_or(0);
  if (const JsonValue* value = FindValue(table, "score")) {
    // The invariant culture reads "1.5" alike for players whose own culture writes a decimal
    // comma; unreadable text gives 0.
    score = engine::TryParseFloat(TextOf(*value), engine::Culture::Invariant()).value_or(0.0f);
  }
  ReadOptionalDate(table, "DateScore", dateScore);
}

void MatchAccount::FromHashtable(const JsonTable& table) {
  if (const JsonValue* value = FindValue(table, "Id")) id = Int64Of(*value).value_or(0);
  if (const JsonValue* value = FindValue(table, "IdMatch")) idMatch = Int64Of(*value).value_or(0);
  if (const JsonValue* value = FindValue(table, "IdAccount")) idAccount = Int64Of(*value).value_or(0);
  if (const JsonValue* value = FindValue(table, "CustomData")) {
    if (const JsonTable* data = value->AsTable()) customData = *data;
  }
  if (const JsonValue* value = FindValue(table, "User")) {
    if (const JsonTable* account = value->AsTable()) user.emplace().FromHashtable(*account);
  }
  if (const JsonValue* value = FindValue(table, "Rounds")) {
    if (const JsonList* list = value->AsList()) {
      // Old results are dropped only once the value proves to be a list. Elements that are not
      // tables are skipped, so later results move down an index.
      rounds.clear();
      for (const JsonValue& element : *list) {
        if (const JsonTable* round = element.AsTable()) rounds.emplace_back(*round);
      }
    }
  }
}

// Starts from the current time; the other constructors delegate here, so a table without a
// creation date still leaves one set.
Match::Match() : dateCreation(engine::WallClock::Now()) {}

Match::Match(std::string_view json) : Match() { FromJson(json); }

Match::Match(const JsonTable& table) : Match() { FromHashtable(table); }

void Match::FromJson(std::string_view text) {
  if (const std::optional<JsonTable> table = hashtableFromJson(text)) FromHashtable(*table);
}

void Match::FromHashtable(const JsonTable& table) {
  if (const JsonValue* value = FindValue(table, "Id")) id = Int64Of(*value).value_or(0);
  if (const JsonValue* value = FindValue(table, "IdTournament")) idTournament = Int64Of(*value).value_or(0);
  if (const JsonValue* value = FindValue(table, "Title")) title = TextOf(*value);
  // Here "Rounds" is a count, whereas in a participant's table the same key holds the list of
  // results.
  if (const JsonValue* value = FindValue(table, "Rounds")) roundsCount = Int32Of(*value).value_or(0);
  ReadCreationDate(table, "DateCreation", dateCreation);
  ReadOptionalDate(table, "DateExpire", dateExpire);
  ReadFinishedFlag(table, finished);
  if (const JsonValue* value = FindValue(table, "CustomData")) {
    if (const JsonTable* data = value->AsTable()) customData = *data;
  }
  if (const JsonValue* value = FindValue(table, "Users")) {
    if (const JsonList* list = value->AsList()) {
      users.clear();
      deletedUsers.clear();
      for (const JsonValue& element : *list) {
        if (const JsonTable* participant = element.AsTable()) users.emplace_back(*participant);
      }
      // Relies on roundsCount, so "Rounds" has to be read before this point.
      FillRounds();
    }
  }
}

// The new participation keeps id 0, so removing it again before it is stored adds nothing to
// deletedUsers.
void Match::AddUser(const Profile& profile) {
  MatchAccount& participant = users.emplace_back();
  participant.idMatch = id;
  participant.user = profile;
  participant.idAccount = profile.id;
}

void Match::RemoveUser(const Profile& profile) { RemoveUser(profile.id, std::string()); }

void Match::RemoveUser(std::int64_t accountId) { RemoveUser(accountId, std::string()); }

void Match::RemoveUser(const std::string& name) { RemoveUser(0, name); }

void Match::RemoveUser(std::int64_t accountId, const std::string& name) {
  if (accountId < 1 && name.empty()) return;
  auto found = users.end();
  if (accountId >= 1) {
    found = std::find_if(users.begin(), users.end(),
                         [accountId](const MatchAccount& participant) { return participant.idAccount == accountId; });
  }
  // The name is tried only when the id found nobody: for id 7 and "Ann", a participant with
  // account 7 goes first, and "Ann" goes only if there is none.
  if (found == users.end()) {
    found = std::find_if(users.begin(), users.end(), [&name](const MatchAccount& participant) {
      return participant.user && participant.user->userName == name;
    });
  }
  if (found == users.end()) return;
  // The id must be saved before the erase, which invalidates the iterator.
  if (found->id >= 1) deletedUsers.push_back(found->id);
  users.erase(found);
}

void Match::FillRounds() {
  // Starts afresh each time, and a negative count is treated as 0 before the cast to an unsigned
  // size.
  rounds.assign(static_cast<std::size_t>(std::max(roundsCount, 0)), MatchRoundData{});
  for (const MatchAccount& participant : users) {
    for (std::size_t i = 0; i < rounds.size(); ++i) {
      rounds[i].users.push_back(participant);
      if (i < participant.rounds.size()) {
        rounds[i].scores.push_back(participant.rounds[i]);
      } else {
        // Keeps scores and users the same length in each round. With three rounds and a
        // participant of id 9 holding one result, index 0 gets that result, while 1 and 2 get
        // undated blanks carrying idMatchAccount 9. Results beyond the count are left out.
        rounds[i].scores.emplace_back().idMatchAccount = participant.id;
      }
    }
  }
}

}  // namespace Drennic
