// The tournament requests: they go out whether or not the server information has arrived.
#include <utility>

#include "backend/json/backend_json_extensions.h"
#include "backend/json/json_writer.h"
#include "backend/operations/record_requests.h"
#include "backend/records/backend_date.h"
#include "backend/records/tournament.h"
#include "backend/records/user_group.h"

namespace Drennic {
namespace {

// The matches not stored yet, as the backend creates them with the tournament.
std::optional<std::string> NewMatchesJson(const std::vector<Match>& matches) {
  JsonList list;
  for (const Match& match : matches) {
    // Matches that already have an id are stored, so they are skipped here; changes to them go
    // through Match::Save.
    if (match.id > 0) continue;
    std::optional<std::string> data = toJson(match.customData);
    // One match that cannot be written voids the whole list, so the tournament is not saved with
    // some of its matches silently left out.
    if (!data) return std::nullopt;
    // The custom data goes in as a string that itself holds JSON, so it is escaped once more when
    // the list is written: {"a":1} becomes "{\"a\":1}". Users below is a real nested array
    // instead.
    JsonTable entry{{"Title", match.title}, {"Rounds", match.roundsCount}, {"CustomData", std::move(*data)}};
    if (match.dateExpire) entry.emplace("DateExpire", WriteBackendDate(*match.dateExpire));
    JsonList users;
    // Each participant is listed, whatever its own id, because a match that is not stored yet has
    // no stored participants to leave out. Match::Save filters them.
    for (const MatchAccount& participant : match.users) users.emplace_back(participant.idAccount);
    entry.emplace("Users", std::move(users));
    list.emplace_back(std::move(entry));
  }
  return toJson(list);
}

}  // namespace

// Both JSON steps come before the post, so a failure in either sends nothing and leaves the stored
// tournament as it was.
void Tournament::Save(ResultCallback callback) {
  engine::WebForm form = KeptActionForm("tournament_save");
  form.AddField("Id", DecimalText(id));
  form.AddField("Title", title);
  if (!AddCustomData(form, customData, callback)) return;
  std::optional<std::string> matchesJson = NewMatchesJson(matches);
  // NewMatchesJson has no access to the callback, so the failure is reported here, unlike that of
  // AddCustomData, which reports its own.
  if (!matchesJson) {
    if (callback) callback(false, "Custom data cannot be written as JSON");
    return;
  }
  form.AddField("Matches", std::move(*matchesJson));
  // Tournaments go to the same script as matches; the action name tells them apart. A successful
  // reply with a message is read back into this tournament before the callback runs.
  PostFilling(kMatchScript, std::move(form), SharedRecord(*this), std::move(callback));
}

void Tournament::Delete(ResultCallback callback) { Delete(id, std::move(callback)); }

void Tournament::Delete(std::int64_t tournamentId, ResultCallback callback) {
  PostById(kMatchScript, "tournament_delete", tournamentId, std::move(callback));
}

// Takes the local user out of this tournament. It needs an authenticated local user and otherwise
// fails through the callback without a request.
void Tournament::Leave(ResultCallback callback) {
  KeptManager();
  const std::shared_ptr<User> local = DrennicManager::localUser();
  if (!local || !local->authenticated) {
    if (callback) callback(false, std::string(kUserNotAuthenticated));
    return;
  }
  // Passing this tournament as the target lets the reply refresh it.
  SendLeave(id, local->id, SharedRecord(*this), std::move(callback));
}

// Works from ids alone, without looking at the local user. The null target means that the reply is
// just reported and no record is filled.
void Tournament::Leave(std::int64_t idTournament, std::int64_t idUser, ResultCallback callback) {
  SendLeave(idTournament, idUser, nullptr, std::move(callback));
}

void Tournament::SendLeave(std::int64_t idTournament, std::int64_t idUser, std::shared_ptr<Tournament> target,
                           ResultCallback callback) {
  engine::WebForm form = KeptActionForm("tournament_leave");
  form.AddField("Id", DecimalText(idTournament));
  form.AddField("User", DecimalText(idUser));
  PostFilling(kMatchScript, std::move(form), std::move(target), std::move(callback));
}

void Tournament::Load(bool finished, const std::vector<SearchCustomData>& customData, TournamentsCallback callback) {
  engine::WebForm form = KeptActionForm("tournament_list");
  // Sent in both cases, so the list holds either finished or unfinished tournaments as asked, with
  // no value for both.
  form.AddField("Finished", finished ? "1" : "0");
  form.AddField("CustomData", SearchCustomData::ToJson(customData));
  PostKeptForm(kMatchScript, std::move(form),
               [callback = std::move(callback)](const std::string& text, const std::string& error) {
                 // Without a callback nobody would receive the records, so the reply is not
                 // parsed.
                 if (!callback) return;
                 std::vector<std::shared_ptr<Tournament>> tournaments;
                 // A reply without readable results counts as an empty list, so the callback still
                 // runs once.
                 for (const JsonTable& result : ResultsIn(text, error).value_or(std::vector<JsonTable>{})) {
                   tournaments.push_back(std::make_shared<Tournament>(result));
                 }
                 callback(tournaments);
               });
}

void Tournament::Load(std::int64_t tournamentId, TournamentCallback callback) {
  engine::WebForm form = KeptActionForm("tournament_load");
  form.AddField("Id", DecimalText(tournamentId));
  PostKeptOperation(kMatchScript, std::move(form), [callback = std::move(callback)](const OperationReply& reply) {
    if (!callback) return;
    // The message is dereferenced just after success and presence are checked. A failure, a
    // missing message and unreadable text all lead to a null tournament.
    const std::optional<JsonTable> table =
        reply.success && reply.message ? hashtableFromJson(*reply.message) : std::nullopt;
    callback(table ? std::make_shared<Tournament>(*table) : nullptr);
  });
}

}  // namespace Drennic
