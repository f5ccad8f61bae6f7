// The match requests: they go out whether or not the server information has arrived.
#include <algorithm>
#include <utility>

#include "backend/json/backend_json_extensions.h"
#include "backend/json/json_writer.h"
#include "backend/operations/record_requests.h"
#include "backend/records/backend_date.h"
#include "backend/records/match.h"
#include "engine/text/number_format.h"

namespace Drennic {
namespace {

// The successful reply's "message" as the match it carries.
std::shared_ptr<Match> MatchInReply(const OperationReply& reply) {
  // A failed reply, a reply without a message and a message that does not parse as a table all end
  // as null, so callers have a single case to test.
  if (!reply.success || !reply.message) return nullptr;
  const std::optional<JsonTable> table = hashtableFromJson(*reply.message);
  return table ? std::make_shared<Match>(*table) : nullptr;
}

}  // namespace

// Text that yields no results gives an empty list, the same as a search that found nothing, so the
// caller of this method cannot tell the two apart.
std::vector<std::shared_ptr<Match>> Match::ListIn(const std::string& text, const std::string& error) {
  std::vector<std::shared_ptr<Match>> matches;
  for (const JsonTable& result : ResultsIn(text, error).value_or(std::vector<JsonTable>{})) {
    matches.push_back(std::make_shared<Match>(result));
  }
  return matches;
}

std::shared_ptr<Match> Match::MatchIn(const std::string& text, const std::string& error) {
  return MatchInReply(ReadOperationReply(text, error));
}

void Match::Save(ResultCallback callback) {
  // Counts stored and new participants together and runs before the form is built, so a match that
  // is too small costs no request.
  if (users.size() < 2) {
    if (callback) callback(false, "A match requires at least 2 users");
    return;
  }
  engine::WebForm form = KeptActionForm("match_save");
  form.AddField("Id", DecimalText(id));
  form.AddField("IdTournament", DecimalText(idTournament));
  form.AddField("Title", title);
  form.AddField("Rounds", DecimalText(roundsCount));
  if (dateExpire) form.AddField("DateExpire", WriteBackendDate(*dateExpire));
  // AddCustomData has already told the callback why it failed, so returning is enough. It takes
  // the callback by reference, which leaves it intact for the move into PostFilling below.
  if (!AddCustomData(form, customData, callback)) return;
  JsonList newUsers;
  for (const MatchAccount& participant : users) {
    // Just the participants without a record id of their own are sent, by account id. With entries
    // (id 0, account 7) and (id 31, account 9) the field becomes [7]; removals travel separately
    // in DeleteUsers.
    if (participant.id < 1) newUsers.emplace_back(participant.idAccount);
  }
  JsonList deleted(deletedUsers.begin(), deletedUsers.end());
  form.AddField("Users", toJson(newUsers).value_or("[]"));
  form.AddField("DeleteUsers", toJson(deleted).value_or("[]"));
  PostFilling(kMatchScript, std::move(form), SharedRecord(*this), std::move(callback));
}

// Sends the score for the local user's first round that has none yet. The checks run from the
// match to the participant to the round, and each failure is reported through the callback without
// a request.
void Match::Score(float score, ResultCallback callback) {
  if (finished) {
    if (callback) callback(false, "This Match is already finished");
    return;
  }
  const std::shared_ptr<User> local = DrennicManager::localUser();
  // With no local user the test fails for each participant, so the search ends at users.end() and
  // the check below covers that case too.
  const auto participant = std::find_if(users.begin(), users.end(), [&local](const MatchAccount& candidate) {
    return local && candidate.idAccount == local->id;
  });
  // The participant has to be tested before its rounds are touched, since dereferencing
  // users.end() is undefined. The default iterator is just a filler: the check below stops at its
  // first half and never compares it. With rounds scored, open, open, the second one is picked.
  const auto round = participant == users.end()
                         ? std::vector<MatchRound>::const_iterator()
                         : std::find_if(participant->rounds.cbegin(), participant->rounds.cend(),
                                        [](const MatchRound& record) { return !record.hasScore(); });
  if (participant == users.end() || round == participant->rounds.cend()) {
    if (callback) callback(false, "Cannot send score to this Match or it has been already sent");
    return;
  }
  engine::WebForm form = KeptActionForm("match_score");
  // This is the id of the round, not of the match; the backend gets no match id here.
  form.AddField("Id", DecimalText(round->id));
  // The invariant culture keeps the decimal point whatever the device's language: 12.5 goes out as
  // "12.5", not "12,5".
  form.AddField("score", engine::ToText(score, {}, engine::Culture::Invariant()));
  if (!AddCustomData(form, customData, callback)) return;
  // The account id is copied because the iterator would dangle if users changed before the reply
  // came. The handler looks the participant up again by this id.
  const std::int64_t accountId = participant->idAccount;
  PostKeptOperation(
      kMatchScript, std::move(form),
      [self = SharedRecord(*this), accountId, callback = std::move(callback)](const OperationReply& reply) {
        // The reply's message describes the participant, not the whole match, so just that entry
        // is refreshed. FillRounds follows the refresh, and the report comes last so that the
        // callback sees the updated match.
        if (reply.success && reply.message) {
          if (const std::optional<JsonTable> table = hashtableFromJson(*reply.message)) {
            for (MatchAccount& participant : self->users) {
              if (participant.idAccount == accountId) participant.FromHashtable(*table);
            }
            self->FillRounds();
          }
        }
        Report(callback, reply);
      });
}

void Match::Delete(ResultCallback callback) { Delete(id, std::move(callback)); }

void Match::Delete(std::int64_t matchId, ResultCallback callback) {
  PostById(kMatchScript, "match_delete", matchId, std::move(callback));
}

void Match::QuickMatch(bool friendsOnly, const std::vector<SearchCustomData>& customData, std::int32_t,
                       MatchCallback callback) {
  engine::WebForm form = KeptActionForm("match_quick");
  form.AddField("Friends", friendsOnly ? "1" : "0");
  form.AddField("CustomData", SearchCustomData::ToJson(customData));
  // The callback gets null both when the request failed and when the reply carried no match.
  PostKeptOperation(kMatchScript, std::move(form), [callback = std::move(callback)](const OperationReply& reply) {
    if (callback) callback(MatchInReply(reply));
  });
}

// Filters are sent just when they differ from the default: with activeOnly true, idTournament 0
// and an empty title, the form carries no filter at all. "Active" is sent solely to switch the
// active-only filter off.
void Match::Load(std::int64_t idTournament, bool activeOnly, std::string title, MatchesCallback callback) {
  engine::WebForm form = KeptActionForm("match_list");
  if (!activeOnly) form.AddField("Active", "0");
  if (idTournament > 0) form.AddField("IdTournament", DecimalText(idTournament));
  if (!title.empty()) form.AddField("Title", std::move(title));
  PostKeptForm(kMatchScript, std::move(form),
               [callback = std::move(callback)](const std::string& text, const std::string& error) {
                 if (callback) callback(ListIn(text, error));
               });
}

void Match::Load(std::int64_t idMatch, MatchCallback callback) {
  engine::WebForm form = KeptActionForm("match_load");
  // An id of 0 or less is left out, but the request still goes out.
  if (idMatch > 0) form.AddField("Id", DecimalText(idMatch));
  PostKeptForm(kMatchScript, std::move(form),
               [callback = std::move(callback)](const std::string& text, const std::string& error) {
                 if (callback) callback(MatchIn(text, error));
               });
}

}  // namespace Drennic
