#pragma once

#include <string>

#include "backend/records/match.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/accounts/demo/drennic_demo_scene.h"

namespace Drennic {

// The demo screen of tournaments and matches; every result shows matches by LogMatch.
class DrennicDemoMatch : public DrennicDemoScene {
  ENGINE_COMPONENT(DrennicDemoMatch)

 public:
  engine::Ref<engine::RichTextLabel> textTournament;
  engine::Ref<engine::RichTextLabel> errorTournament;
  engine::Ref<engine::RichTextLabel> textMatch;
  engine::Ref<engine::RichTextLabel> errorMatch;
  engine::Ref<engine::RichTextInputField> tournamentId;
  engine::Ref<engine::RichTextInputField> matchId;
  engine::Ref<engine::RichTextInputField> matchScore;

  void TournamentsList();
  void TournamentMatches();
  void QuickTournament();
  void MatchList();
  void MatchLoad();
  void MatchScore();
  void QuickMatch();

  // "Match ID: " + id, then a line per round: the participants' names and their scores
  // ("[NA]" for a round not scored yet), each joined by "-".
  static std::string LogMatch(const Match& match);
};

}  // namespace Drennic
