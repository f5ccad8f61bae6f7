#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_event.h"
#include "engine/core/scene_object.h"
#include "engine/math/color.h"
#include "engine/services/social.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace SolvaneGames::Rewards {

// One line of the rewards leaderboard.
struct LeaderboardEntry {
  std::string name;
  std::int32_t rank = 0;
  std::int32_t value = 0;
};

}  // namespace SolvaneGames::Rewards

// The rewards leaderboard screen: each time it is enabled it loads the board whose id the rewards
// client holds and, while it stays, polls the player's reward points through the client. A
// reply without scores shows an empty board.
class RewardsLeaderboard : public engine::Behaviour {
  ENGINE_COMPONENT(RewardsLeaderboard)

 public:
  engine::Ref<engine::SceneObject> loadingCue;
  engine::Ref<engine::Canvas> boardCanvas;
  // One row, carrying a SolvaneGames::LeaderboardEntry.
  engine::Ref<engine::SceneObject> leaderboardEntryStamp;
  engine::Ref<engine::SceneObject> leaderboardEntryContainer;
  std::int32_t totalRows = 20;
  std::int32_t topScoresToHighlight = 10;
  std::string firstPlaceIcon;
  std::string secondPlaceIcon;
  std::string thirdPlaceIcon;
  engine::Color firstPlaceColor{1.0f, 0.7f, 0.0f, 1.0f};
  engine::Color secondPlaceColor{0.8f, 0.8f, 0.8f, 1.0f};
  engine::Color thirdPlaceColor{0.75f, 0.335f, 0.0f, 1.0f};
  // The font material of the names and scores of places 1 to 3.
  std::string winnerMaterial;
  engine::Color nthPlaceColor{0.665f, 0.665f, 0.665f, 1.0f};
  engine::SceneEvent<> onLeaderboardLoaded;
  // Settings the screen template carries for its layout; the board does not read them.
  bool loadLeadersOnEnable = false;
  engine::Ref<engine::RichTextLabel> titleField;
  std::int32_t rowsToDisplay = 10;
  float rowHeightMultiplier = 2.0f;
  engine::Color noPlaceColor{0.5f, 0.5f, 0.5f, 0.5f};

  std::vector<SolvaneGames::Rewards::LeaderboardEntry> leaderboardEntries;
  bool leaderboardLoaded = false;

  // Shows the loading cue and loads the board again; a load still running is dropped.
  void RefreshLeaderboardData();
  // Shows the loading cue, disables the board, forgets the entries and removes the active rows
  // (an inactive template kept in the container stays); the board ends enabled as asked.
  void ClearLeaderboardScores(bool enableCanvasOnFinish);

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine LoadBoard(std::int32_t leaderboardId);
  void OnScores(std::uint64_t load, const std::vector<std::shared_ptr<engine::IScore>>& scores);
  void BuildRows();
  void BuildRow(std::size_t position, const SolvaneGames::Rewards::LeaderboardEntry& entry);

  engine::RoutineHandle loading_;
  engine::RoutineHandle pointsPoller_;
  // Numbers the loads, so that a reply to a dropped one changes nothing.
  std::uint64_t load_ = 0;
  bool replied_ = false;
};
