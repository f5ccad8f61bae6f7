/*
 * Lists, loads, creates and scores matches and tournaments, and shows them as plain text in two
 * groups of labels, one for matches and one for tournaments. An id field without a positive number
 * makes the load operations fall back to the list, while scoring refuses it. Requests answer
 * through callbacks that test their reference to the screen before using its labels. Scoring and
 * the quick tournament chain a second request inside the first one's callback, since each needs
 * the object that the first one yields.
 */
#include "game/accounts/demo/drennic_demo_match.h"

#include "backend/records/tournament.h"
#include "engine/text/number_format.h"
#include "engine/text/number_parse.h"
#include "game/accounts/social_operations.h"

namespace Drennic {
namespace {

using SocialOperations::Joined;
using SocialOperations::kLoading;

// Text that does not parse as a 64-bit integer gives 0, which the callers' "id < 1" test treats
// like a negative number: no usable id.
std::int64_t IdIn(const engine::Ref<engine::RichTextInputField>& field) {
  return engine::TryParseInt64(::TextOf(field), engine::Culture::Invariant()).value_or(0);
}

std::string MatchLines(const std::vector<std::shared_ptr<Match>>& matches) {
  std::vector<std::string> lines;
  for (const std::shared_ptr<Match>& match : matches) lines.push_back(DrennicDemoMatch::LogMatch(*match));
  return Joined(lines, "\n");
}

std::string Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

// Writes the id, then one line per round with names and scores joined by dashes. Match 7 with one
// round, where Ann has 3 and Bob has no score yet, gives "Match ID: 7" and below it "- Round 1 >
// Ann-Bob = 3-[NA]".
std::string DrennicDemoMatch::LogMatch(const Match& match) {
  std::string text = "Match ID: " + engine::ToText(match.id);
  for (std::size_t i = 0; i < match.rounds.size(); ++i) {
    std::vector<std::string> names;
    for (const MatchAccount& participant : match.rounds[i].users) {
      // A participant without a user still adds an empty name, so the later names keep their
      // positions.
      names.push_back(participant.user ? participant.user->userName : std::string());
    }
    std::vector<std::string> scores;
    for (const MatchRound& round : match.rounds[i].scores) {
      scores.push_back(round.hasScore() ? engine::ToText(round.score) : std::string("[NA]"));
    }
    // Rounds are indexed from 0 but shown from 1.
    text += "\n- Round " + engine::ToText(static_cast<int>(i + 1)) + " > " + Joined(names, "-") + " = " +
            Joined(scores, "-");
  }
  return text;
}

void DrennicDemoMatch::TournamentsList() {
  SetLabel(textTournament, kLoading);
  SetLabel(errorTournament, {});
  Tournament::Load(false, {}, [self = engine::Ref(*this)](const std::vector<std::shared_ptr<Tournament>>& list) {
    if (!self) return;
    std::vector<std::string> lines;
    for (const std::shared_ptr<Tournament>& tournament : list) {
      lines.push_back("Tournament ID: " + engine::ToText(tournament->id) +
                      " - Matches: " + engine::ToText(static_cast<int>(tournament->matches.size())) + " (" +
                      (tournament->finished ? "FINISHED" : "IN PROGRESS") + ")");
    }
    SetLabel(self->textTournament, lines.empty() ? std::string("No active Tournaments") : Joined(lines, "\n"));
  });
}

// With no usable id this becomes TournamentsList, which sets the labels itself, so the fallback
// comes before any label is touched.
void DrennicDemoMatch::TournamentMatches() {
  const std::int64_t id = IdIn(tournamentId);
  if (id < 1) {
    TournamentsList();
    return;
  }
  SetLabel(textTournament, kLoading);
  SetLabel(errorTournament, {});
  Tournament::Load(id, [self = engine::Ref(*this)](const std::shared_ptr<Tournament>& tournament) {
    if (!self) return;
    if (!tournament) {
      SetLabel(self->errorTournament, "Invalid Tournament");
      return;
    }
    std::vector<std::string> lines;
    for (const Match& match : tournament->matches) lines.push_back(LogMatch(match));
    SetLabel(self->textTournament, Joined(lines, "\n"));
  });
}

void DrennicDemoMatch::QuickTournament() {
  // Kept before the loading text overwrites it, so the callback can put it back if no tournament
  // can be made. The label reference may be unset, which counts as empty text.
  const std::string previous = textTournament ? textTournament->text : std::string();
  SetLabel(textTournament, kLoading);
  SetLabel(errorTournament, {});
  // Asks for 4 accounts, but the reply may not be enough to pair up, so the matches are checked
  // before anything is saved.
  User::Random({}, 4, [self = engine::Ref(*this), previous](const std::vector<std::shared_ptr<User>>& accounts) {
    if (!self) return;
    const std::shared_ptr<Tournament> tournament = Tournament::QuickTournament(accounts);
    if (tournament->matches.empty()) {
      SetLabel(self->errorTournament, "No matches");
      SetLabel(self->textTournament, previous);
      return;
    }
    tournament->title = "My Tournament 1";
    tournament->customData["Key1"] = "Value";
    // The callback captures the tournament as well as the screen: this keeps the object alive
    // until the save answers, when its matches are counted.
    tournament->Save([self, tournament](bool success, const std::string&) {
      if (!self) return;
      SetLabel(self->textTournament, "Tournament saved: " + Flag(success) +
                                         " - matches: " + engine::ToText(static_cast<int>(tournament->matches.size())));
    });
  });
}

void DrennicDemoMatch::MatchList() {
  SetLabel(textMatch, kLoading);
  Match::Load(0, true, {}, [self = engine::Ref(*this)](const std::vector<std::shared_ptr<Match>>& matches) {
    if (self) SetLabel(self->textMatch, matches.empty() ? std::string("No active Matches") : MatchLines(matches));
  });
}

void DrennicDemoMatch::MatchLoad() {
  // Cleared before the id is examined, so an old error also disappears when the call turns into
  // MatchList.
  SetLabel(errorMatch, {});
  const std::int64_t id = IdIn(matchId);
  if (id < 1) {
    MatchList();
    return;
  }
  SetLabel(textMatch, kLoading);
  Match::Load(id, [self = engine::Ref(*this)](const std::shared_ptr<Match>& match) {
    if (!self) return;
    if (!match) {
      SetLabel(self->errorMatch, "Invalid Match");
      return;
    }
    SetLabel(self->textMatch, LogMatch(*match));
  });
}

void DrennicDemoMatch::MatchScore() {
  const std::int64_t id = IdIn(matchId);
  // Read before the request, so editing the field while the match loads does not change the score
  // sent. Parsing uses the invariant culture, where "2.5" is two and a half; text that does not
  // parse counts as 0.
  const float score = engine::TryParseFloat(::TextOf(matchScore), engine::Culture::Invariant()).value_or(0.0f);
  if (id < 1) {
    SetLabel(errorMatch, "Invalid Match");
    return;
  }
  SetLabel(textMatch, kLoading);
  Match::Load(id, [self = engine::Ref(*this), score](const std::shared_ptr<Match>& match) {
    if (!self) return;
    if (!match) {
      SetLabel(self->errorMatch, "Invalid Match");
      return;
    }
    // Capturing the match keeps it alive until the score is answered, and LogMatch then prints
    // that same object.
    match->Score(score, [self, match](bool success, const std::string& error) {
      if (!self) return;
      // Set on success as well as failure, so whatever error text comes with the reply replaces
      // the previous message.
      SetLabel(self->errorMatch, error);
      SetLabel(self->textMatch, "score: " + Flag(success) + "\n" + LogMatch(*match));
    });
  });
}

void DrennicDemoMatch::QuickMatch() {
  SetLabel(textMatch, kLoading);
  Match::QuickMatch(false, {}, 1, [self = engine::Ref(*this)](const std::shared_ptr<Match>& match) {
    // A null match means that none was found or created, and the failure is shown in the match
    // label itself, not in errorMatch.
    if (self) SetLabel(self->textMatch, match ? LogMatch(*match) : std::string("Create Match failed"));
  });
}

}  // namespace Drennic
