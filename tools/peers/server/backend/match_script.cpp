/*
 * Keeps matches, their participants, round scores and tournaments in four tables and serves them
 * as JSON. A match has participations and a participation has round records, which AddParticipant
 * creates undated; Score dates them one by one and marks the match finished when none is left
 * undated. Replies are built from the stored rows: TournamentJson calls MatchJson, which calls
 * ParticipantJson. The save operations check their input before the first write, so a request they
 * refuse changes nothing. The tables declare no foreign keys, so code that deletes a row has to
 * delete the rows that hang on it.
 */
#include "tools/peers/server/backend/match_script.h"

#include <algorithm>

namespace peers {
namespace {

// Reads an integer column, counts and flags as well as ids. Empty text gives 0, while text that
// does not start with a number makes stoll throw.
std::int64_t Id(const std::string& text) { return text.empty() ? 0 : std::stoll(text); }

}  // namespace

MatchScript::MatchScript(PeerRoutes& routes, PeerDatabase& database, BackendAccounts& accounts,
                         const BackendChecks& checks)
    : database_(database), accounts_(accounts) {
  // A tournament_id of 0 marks a match outside any tournament, and an empty date_expire one
  // without an expiry date.
  database_.Execute(
      "CREATE TABLE IF NOT EXISTS backend_matches (id INTEGER PRIMARY KEY AUTOINCREMENT, tournament_id INTEGER NOT "
      "NULL, title TEXT NOT NULL, rounds INTEGER NOT NULL, date_creation TEXT NOT NULL, date_expire TEXT NOT NULL, "
      "custom_data TEXT NOT NULL, finished INTEGER NOT NULL DEFAULT 0)");
  database_.Execute(
      "CREATE TABLE IF NOT EXISTS backend_match_accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, match_id INTEGER NOT "
      "NULL, account_id INTEGER NOT NULL)");
  // An empty date_score marks a round as not yet played; the score cannot tell, since its default
  // '0' is also a possible result.
  database_.Execute(
      "CREATE TABLE IF NOT EXISTS backend_match_rounds (id INTEGER PRIMARY KEY AUTOINCREMENT, match_account_id "
      "INTEGER NOT NULL, round INTEGER NOT NULL, score TEXT NOT NULL DEFAULT '0', date_score TEXT NOT NULL DEFAULT "
      "'')");
  database_.Execute(
      "CREATE TABLE IF NOT EXISTS backend_tournaments (id INTEGER PRIMARY KEY AUTOINCREMENT, owner_id INTEGER NOT "
      "NULL, title TEXT NOT NULL, date_creation TEXT NOT NULL, custom_data TEXT NOT NULL, finished INTEGER NOT NULL "
      "DEFAULT 0)");
  // Adapts a member function to a handler that gets the signed-in account. The handlers keep
  // `this`, so the object must neither move nor go away while the routes can call them.
  auto signedIn = [&checks, this](auto method) {
    return checks.SignedIn(
        [this, method](const auto& request, const auto& user) { return (this->*method)(request, user); });
  };
  // Shared by the two load operations, which pass the member function that builds the JSON. A
  // missing "Id" becomes 0, which matches no row because the generated ids start at 1. The
  // handlers below copy this lambda, as it is local to the constructor.
  const auto load = [this](const httplib::Request& request, auto json, const char* missing) {
    auto found = (this->*json)(IntegerField(request, "Id").value_or(0));
    return found ? Accepted(*found) : OperationReply(false, missing);
  };
  AddBackendScript(
      routes, "match.php",
      {{"match_save", signedIn(&MatchScript::SaveMatch)},
       {"match_score", signedIn(&MatchScript::Score)},
       {"match_delete", checks.SignedIn([this](const auto& request, const auto&) {
          const std::int64_t id = IntegerField(request, "Id").value_or(0);
          if (!MatchJson(id)) return OperationReply(false, "No such match");
          DeleteMatch(id);
          return OperationReply(true, "");
        })},
       {"match_quick", signedIn(&MatchScript::QuickMatch)},
       {"match_list", signedIn(&MatchScript::ListMatches)},
       {"match_load",
        checks.Signed([load](const auto& request) { return load(request, &MatchScript::MatchJson, "No such match"); })},
       {"tournament_save", signedIn(&MatchScript::SaveTournament)},
       {"tournament_delete", checks.SignedIn([this](const auto& request, const BackendAccount& user) {
          const std::int64_t id = IntegerField(request, "Id").value_or(0);
          // A tournament that does not exist and one owned by another account both end here with
          // the same reply.
          if (database_.Query("SELECT 1 FROM backend_tournaments WHERE id = ? AND owner_id = ?", {id, user.id})
                  .empty()) {
            return OperationReply(false, "Only the owner deletes a tournament");
          }
          // Going through DeleteMatch removes the participations and round records too; deleting
          // by tournament_id alone would leave them behind.
          for (const SqlRow& row : database_.Query("SELECT id FROM backend_matches WHERE tournament_id = ?", {id})) {
            DeleteMatch(Id(row[0]));
          }
          database_.Execute("DELETE FROM backend_tournaments WHERE id = ?", {id});
          return OperationReply(true, "");
        })},
       {"tournament_list", checks.Signed([this](const auto& request) { return ListTournaments(request); })},
       {"tournament_load", checks.Signed([load](const auto& request) {
          return load(request, &MatchScript::TournamentJson, "No such tournament");
        })},
       {"tournament_leave", signedIn(&MatchScript::LeaveTournament)}});
}

// Returns the id of the new row, which starts unfinished and without participants. customData must
// be valid JSON text, because MatchJson parses it again on each load and would throw on anything
// else.
std::int64_t MatchScript::CreateMatch(std::int64_t tournament, const std::string& title, std::int64_t rounds,
                                      const std::string& dateExpire, const std::string& customData) {
  return Id(database_.Query(
      "INSERT INTO backend_matches (tournament_id, title, rounds, date_creation, date_expire, custom_data) VALUES "
      "(?, ?, ?, ?, ?, ?) RETURNING id",
      {tournament, title, rounds, BackendNow(), dateExpire, customData})[0][0]);
}

// The match must exist already, as its number of rounds is read without a check for an empty
// result. The participant gets one undated record per round, numbered from 0: a match of 3 rounds
// gives 0, 1 and 2. Score can fill in existing records but adds none. Calling this twice for one
// account makes two participations.
void MatchScript::AddParticipant(std::int64_t match, std::int64_t account) {
  const auto rounds = database_.Query("SELECT rounds FROM backend_matches WHERE id = ?", {match});
  const std::int64_t participation = Id(database_.Query(
      "INSERT INTO backend_match_accounts (match_id, account_id) VALUES (?, ?) RETURNING id", {match, account})[0][0]);
  for (std::int64_t round = 0; round < Id(rounds[0][0]); ++round) {
    database_.Execute("INSERT INTO backend_match_rounds (match_account_id, round) VALUES (?, ?)",
                      {participation, round});
  }
}

// Works from the bottom up: the round records are found through the participations, so they must
// go before these do.
void MatchScript::DeleteMatch(std::int64_t match) {
  database_.Execute(
      "DELETE FROM backend_match_rounds WHERE match_account_id IN (SELECT id FROM backend_match_accounts WHERE "
      "match_id = ?)",
      {match});
  database_.Execute("DELETE FROM backend_match_accounts WHERE match_id = ?", {match});
  database_.Execute("DELETE FROM backend_matches WHERE id = ?", {match});
}

// Needs a row that starts with the participation's id, match id and account id, in that order;
// Score builds such a row by hand. "DateScore" is left out for a round not yet played, and "User"
// when the account is not found.
nlohmann::json MatchScript::ParticipantJson(const SqlRow& row) {
  nlohmann::json rounds = nlohmann::json::array();
  for (const SqlRow& round : database_.Query(
           "SELECT id, score, date_score FROM backend_match_rounds WHERE match_account_id = ? ORDER BY round",
           {Id(row[0])})) {
    nlohmann::json entry{{"Id", Id(round[0])}, {"IdMatchAccount", Id(row[0])}, {"score", std::stod(round[1])}};
    if (!round[2].empty()) entry["DateScore"] = round[2];
    rounds.push_back(std::move(entry));
  }
  nlohmann::json participant{{"Id", Id(row[0])},
                             {"IdMatch", Id(row[1])},
                             {"IdAccount", Id(row[2])},
                             {"CustomData", nlohmann::json::object()},
                             {"Rounds", std::move(rounds)}};
  if (const auto account = accounts_.FindById(Id(row[2]))) participant["User"] = accounts_.Json(*account, false);
  return participant;
}

// Gives nothing for an unknown id, so SaveMatch and the delete handler use it as their test for
// existence too. Participants are listed in the order they joined.
std::optional<nlohmann::json> MatchScript::MatchJson(std::int64_t id) {
  const auto rows = database_.Query(
      "SELECT id, tournament_id, title, rounds, date_creation, date_expire, custom_data, finished FROM "
      "backend_matches WHERE id = ?",
      {id});
  if (rows.empty()) return std::nullopt;
  const SqlRow& row = rows[0];
  nlohmann::json users = nlohmann::json::array();
  for (const SqlRow& participant : database_.Query(
           "SELECT id, match_id, account_id FROM backend_match_accounts WHERE match_id = ? ORDER BY id", {id})) {
    users.push_back(ParticipantJson(participant));
  }
  nlohmann::json match{{"Id", Id(row[0])},       {"IdTournament", Id(row[1])},
                       {"Title", row[2]},        {"Rounds", Id(row[3])},
                       {"DateCreation", row[4]}, {"CustomData", nlohmann::json::parse(row[6])},
                       {"Finished", Id(row[7])}, {"Users", std::move(users)}};
  if (!row[5].empty()) match["DateExpire"] = row[5];
  return match;
}

// A new match (Id 0) or a change of a stored one; "Users" joins accounts, "DeleteUsers" removes
// participations.
nlohmann::json MatchScript::SaveMatch(const httplib::Request& request, const BackendAccount&) {
  const std::optional<nlohmann::json> data = ObjectField(request, "CustomData");
  // With exceptions turned off, text that is not JSON parses to a discarded value, which is no
  // array. Both lists must therefore be sent, as "[]" when there is nothing to change.
  const nlohmann::json joining = nlohmann::json::parse(FieldValue(request, "Users"), nullptr, false);
  const nlohmann::json leaving = nlohmann::json::parse(FieldValue(request, "DeleteUsers"), nullptr, false);
  if (!data || !joining.is_array() || !leaving.is_array()) return OperationReply(false, "Malformed match");
  // Checked before anything is written, so one unknown account leaves the match and its
  // participants as they were.
  for (const nlohmann::json& account : joining) {
    if (!account.is_number_integer() || !accounts_.FindById(account.get<std::int64_t>())) return NoSuchUser();
  }
  std::int64_t id = IntegerField(request, "Id").value_or(0);
  const std::int64_t rounds = IntegerField(request, "Rounds").value_or(0);
  // A stored match keeps its number of rounds and its tournament: "Rounds" and "IdTournament" are
  // used for a new match alone. Its participants' round records thus still fit the count.
  if (id > 0) {
    if (!MatchJson(id)) return OperationReply(false, "No such match");
    database_.Execute("UPDATE backend_matches SET title = ?, custom_data = ?, date_expire = ? WHERE id = ?",
                      {FieldValue(request, "Title"), data->dump(), FieldValue(request, "DateExpire"), id});
  } else {
    id = CreateMatch(IntegerField(request, "IdTournament").value_or(0), FieldValue(request, "Title"), rounds,
                     FieldValue(request, "DateExpire"), data->dump());
  }
  // The list holds participation ids, as found in the "Id" of a match's "Users", not account ids.
  // Entries that are not integers are passed over.
  for (const nlohmann::json& participation : leaving) {
    if (!participation.is_number_integer()) continue;
    database_.Execute("DELETE FROM backend_match_rounds WHERE match_account_id = ?",
                      {participation.get<std::int64_t>()});
    database_.Execute("DELETE FROM backend_match_accounts WHERE id = ? AND match_id = ?",
                      {participation.get<std::int64_t>(), id});
  }
  // Joining comes after leaving, so one request can remove an account's participation and add the
  // account again with fresh, undated rounds.
  for (const nlohmann::json& account : joining) AddParticipant(id, account.get<std::int64_t>());
  return Accepted(*MatchJson(id));
}

// Dates one undated round record of the signed-in account; the match is finished once every
// record is dated.
nlohmann::json MatchScript::Score(const httplib::Request& request, const BackendAccount& user) {
  // "Id" names a round record, not the number of a round. The join finds the participation it
  // belongs to, and with it the account and the match.
  const auto rows = database_.Query(
      "SELECT a.id, a.match_id, a.account_id, r.date_score FROM backend_match_rounds r JOIN backend_match_accounts a "
      "ON a.id = r.match_account_id WHERE r.id = ?",
      {IntegerField(request, "Id").value_or(0)});
  if (rows.empty() || Id(rows[0][2]) != user.id) return OperationReply(false, "No such round");
  // A score is final: once the record is dated, a second post is refused.
  if (!rows[0][3].empty()) return OperationReply(false, "Score already sent");
  const std::string score = FieldValue(request, "score");
  char* end = nullptr;
  const double value = std::strtod(score.c_str(), &end);
  // strtod stops at the first character it cannot use, so the whole text is a number only if it
  // stopped at the end: "3.5x" stops at the x and fails. Empty text would also stop at the end,
  // hence its own test.
  if (score.empty() || *end != '\0') return OperationReply(false, "score must be a number");
  // The parsed value is stored, not the text sent, so "3.5" becomes "3.500000".
  database_.Execute("UPDATE backend_match_rounds SET score = ?, date_score = ? WHERE id = ?",
                    {std::to_string(value), BackendNow(), IntegerField(request, "Id").value_or(0)});
  // Replaces the data of the whole match, not of the round; without a usable object the stored
  // data stays.
  if (const std::optional<nlohmann::json> data = ObjectField(request, "CustomData")) {
    database_.Execute("UPDATE backend_matches SET custom_data = ? WHERE id = ?", {data->dump(), Id(rows[0][1])});
  }
  // Must follow the update above, or the record just sent would still count as undated. In a
  // one-round match of two accounts, the first score leaves one undated record and the second
  // leaves none, which finishes the match.
  if (database_
          .Query("SELECT 1 FROM backend_match_rounds r JOIN backend_match_accounts a ON a.id = r.match_account_id "
                 "WHERE a.match_id = ? AND r.date_score = ''",
                 {Id(rows[0][1])})
          .empty()) {
    database_.Execute("UPDATE backend_matches SET finished = 1 WHERE id = ?", {Id(rows[0][1])});
  }
  return Accepted(ParticipantJson({rows[0][0], rows[0][1], rows[0][2]}));
}

// A one-round match against the first other account (a friend, when asked).
nlohmann::json MatchScript::QuickMatch(const httplib::Request& request, const BackendAccount& user) {
  const bool friends = FieldValue(request, "Friends") == "1";
  // The first account that fits is taken, so the order of All() decides the opponent.
  for (const BackendAccount& other : accounts_.All()) {
    if (other.id == user.id) continue;
    // The contact must be a row owned by the asking account with state 0; a row owned by the other
    // account does not count.
    if (friends && database_
                       .Query("SELECT 1 FROM backend_contacts WHERE owner_id = ? AND other_id = ? AND state = 0",
                              {user.id, other.id})
                       .empty()) {
      continue;
    }
    // A new match is made on each call, with no tournament, title or expiry date. The "{}" is
    // needed because MatchJson has to parse the custom data.
    const std::int64_t match = CreateMatch(0, "", 1, "", "{}");
    AddParticipant(match, user.id);
    AddParticipant(match, other.id);
    return Accepted(*MatchJson(match));
  }
  return OperationReply(false, "No opponent found");
}

nlohmann::json MatchScript::ListMatches(const httplib::Request& request, const BackendAccount& user) {
  // Finished matches are hidden unless "Active" is "0".
  const bool all = FieldValue(request, "Active") == "0";
  const auto tournament = IntegerField(request, "IdTournament");
  const std::string title = FieldValue(request, "Title");
  nlohmann::json results = nlohmann::json::array();
  for (const SqlRow& row :
       database_.Query("SELECT DISTINCT m.id, m.tournament_id, m.title, m.finished FROM backend_matches m JOIN "
                       "backend_match_accounts a ON a.match_id = m.id WHERE a.account_id = ? ORDER BY m.id",
                       {user.id})) {
    if (!all && row[3] == "1") continue;
    // The filter applies whenever a number was sent, so 0 picks the matches outside any
    // tournament. The title below must match in full, and an empty one filters nothing.
    if (tournament && Id(row[1]) != *tournament) continue;
    if (!title.empty() && row[2] != title) continue;
    results.push_back(*MatchJson(Id(row[0])));
  }
  return {{"results", std::move(results)}};
}

// Nests the complete JSON of each match, so its cost grows with the matches, participants and
// rounds. "OwnerAI" holds the owner as JSON text in a string and is left out when the account is
// not found.
std::optional<nlohmann::json> MatchScript::TournamentJson(std::int64_t id) {
  const auto rows = database_.Query(
      "SELECT id, owner_id, title, date_creation, custom_data, finished FROM backend_tournaments WHERE id = ?", {id});
  if (rows.empty()) return std::nullopt;
  nlohmann::json matches = nlohmann::json::array();
  for (const SqlRow& match :
       database_.Query("SELECT id FROM backend_matches WHERE tournament_id = ? ORDER BY id", {id})) {
    matches.push_back(*MatchJson(Id(match[0])));
  }
  nlohmann::json tournament{{"Id", Id(rows[0][0])},
                            {"IdOwner", Id(rows[0][1])},
                            {"Title", rows[0][2]},
                            {"DateCreation", rows[0][3]},
                            {"CustomData", nlohmann::json::parse(rows[0][4])},
                            {"Finished", Id(rows[0][5])},
                            {"Matches", std::move(matches)}};
  if (const auto owner = accounts_.FindById(Id(rows[0][1])))
    tournament["OwnerAI"] = accounts_.Json(*owner, false).dump();
  return tournament;
}

nlohmann::json MatchScript::SaveTournament(const httplib::Request& request, const BackendAccount& user) {
  const std::optional<nlohmann::json> data = ObjectField(request, "CustomData");
  const nlohmann::json matches = nlohmann::json::parse(FieldValue(request, "Matches"), nullptr, false);
  if (!data || !matches.is_array()) return OperationReply(false, "Malformed tournament");
  for (const nlohmann::json& match : matches) {
    // is_object comes first because value() throws on anything else. A missing "Users" reads as
    // null and fails the array test, so the loops over match["Users"] can rely on an array.
    if (!match.is_object() || !match.value("Users", nlohmann::json()).is_array()) {
      return OperationReply(false, "Malformed tournament");
    }
    for (const nlohmann::json& account : match["Users"]) {
      if (!account.is_number_integer() || !accounts_.FindById(account.get<std::int64_t>())) return NoSuchUser();
    }
  }
  std::int64_t id = IntegerField(request, "Id").value_or(0);
  if (id > 0) {
    // Covers a missing tournament as well as one of another owner, before anything is changed.
    if (database_.Query("SELECT 1 FROM backend_tournaments WHERE id = ? AND owner_id = ?", {id, user.id}).empty()) {
      return OperationReply(false, "Only the owner saves a tournament");
    }
    database_.Execute("UPDATE backend_tournaments SET title = ?, custom_data = ? WHERE id = ?",
                      {FieldValue(request, "Title"), data->dump(), id});
  } else {
    id = Id(database_.Query(
        "INSERT INTO backend_tournaments (owner_id, title, date_creation, custom_data) VALUES (?, ?, ?, ?) "
        "RETURNING id",
        {user.id, FieldValue(request, "Title"), BackendNow(), data->dump()})[0][0]);
  }
  // Each entry becomes a new match, also when a stored tournament is saved again; the matches it
  // already has stay unchanged.
  for (const nlohmann::json& match : matches) {
    const std::int64_t created =
        CreateMatch(id, match.value("Title", ""), std::max<std::int64_t>(match.value("Rounds", 1), 1),
                    match.value("DateExpire", ""), match.value("CustomData", "{}"));
    for (const nlohmann::json& account : match["Users"]) AddParticipant(created, account.get<std::int64_t>());
  }
  return Accepted(*TournamentJson(id));
}

nlohmann::json MatchScript::ListTournaments(const httplib::Request& request) {
  // Any value but "1", or none, asks for the unfinished tournaments.
  const std::string finished = FieldValue(request, "Finished") == "1" ? "1" : "0";
  nlohmann::json results = nlohmann::json::array();
  for (const SqlRow& row :
       database_.Query("SELECT id FROM backend_tournaments WHERE finished = ? ORDER BY id", {std::stoll(finished)})) {
    results.push_back(*TournamentJson(Id(row[0])));
  }
  return {{"results", std::move(results)}};
}

// The account leaves every match of the tournament; only it or the owner may ask.
nlohmann::json MatchScript::LeaveTournament(const httplib::Request& request, const BackendAccount& user) {
  const std::int64_t id = IntegerField(request, "Id").value_or(0);
  const std::int64_t leaver = IntegerField(request, "User").value_or(0);
  const auto tournament = database_.Query("SELECT owner_id FROM backend_tournaments WHERE id = ?", {id});
  if (tournament.empty()) return OperationReply(false, "No such tournament");
  if (leaver != user.id && Id(tournament[0][0]) != user.id) return OperationReply(false, "Not allowed");
  // An account can have several participations, one or more in each match, and all of them are
  // collected.
  const auto participations = database_.Query(
      "SELECT a.id FROM backend_match_accounts a JOIN backend_matches m ON m.id = a.match_id WHERE m.tournament_id = "
      "? AND a.account_id = ?",
      {id, leaver});
  if (participations.empty()) return OperationReply(false, "Not in this tournament");
  // The matches themselves stay, even one that loses its last participant.
  for (const SqlRow& row : participations) {
    database_.Execute("DELETE FROM backend_match_rounds WHERE match_account_id = ?", {Id(row[0])});
    database_.Execute("DELETE FROM backend_match_accounts WHERE id = ?", {Id(row[0])});
  }
  return Accepted(*TournamentJson(id));
}

}  // namespace peers
