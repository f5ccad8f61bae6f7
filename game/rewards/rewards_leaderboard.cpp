/*
 * Loads a leaderboard asynchronously and turns the reply into rows. RefreshLeaderboardData starts
 * LoadBoard, which clears the old board, asks the platform for scores and waits until OnScores has
 * filled leaderboardEntries and set replied_; then it builds the rows, enables the canvas and
 * hides the cue. The counter load_ ties a reply to its request, since stopping the routine does
 * not recall a request already sent. The points poller runs beside this, from enable to disable.
 */
#include "game/rewards/rewards_leaderboard.h"

#include <algorithm>
#include <limits>

#include "backend/drennic_manager.h"
#include "backend/social/drennic_platform.h"
#include "backend/social/score.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/text/number_format.h"
#include "engine/ui/image.h"
#include "game/menus/leaderboard_entry.h"
#include "game/rewards/reward_system_listener.h"
#include "game/ui_helpers.h"

namespace {

// Clamps a 64-bit score to the 32 bits of an entry: 3,000,000,000 becomes 2,147,483,647, where a
// plain cast would give a negative number.
std::int32_t Saturated(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

void Colour(const engine::Ref<engine::RichTextLabel>& label, const engine::Color& color) {
  if (label) label->color = color;
}

}  // namespace

void RewardsLeaderboard::OnEnable() {
  RefreshLeaderboardData();
  // Disabling stops no routine on this engine: the poller is stopped by hand, so that each
  // enable does not add one more.
  if (const engine::Ref<RewardSystemListener> client = RewardSystemListener::instance()) {
    pointsPoller_ = StartRoutine(client->UpdateRewardPoints());
  }
}

void RewardsLeaderboard::OnDisable() {
  StopRoutine(pointsPoller_);
  pointsPoller_ = {};
}

void RewardsLeaderboard::RefreshLeaderboardData() {
  SetShown(loadingCue, true);
  // The earlier load must stop first, or two routines would wait on the same flag and both build
  // rows from the one list.
  StopRoutine(loading_);
  const engine::Ref<RewardSystemListener> client = RewardSystemListener::instance();
  loading_ = StartRoutine(LoadBoard(client ? client->leaderboardId : 0));
}

engine::Routine RewardsLeaderboard::LoadBoard(std::int32_t leaderboardId) {
  engine::Log::Info("Loading scores for Rewards Leaderboard {}...", engine::ToText(leaderboardId, "N0"));
  ClearLeaderboardScores(false);
  // The new number and the cleared flag come before the request, so a reply delivered inside
  // LoadScores itself would still match and its replied_ would not be overwritten.
  const std::uint64_t load = ++load_;
  replied_ = false;
  if (const std::shared_ptr<Drennic::DrennicPlatform> platform = Drennic::DrennicManager::platform()) {
    platform->LoadScores(std::to_string(leaderboardId), 1, totalRows,
                         [self = engine::Ref(*this), load](const std::vector<std::shared_ptr<engine::IScore>>& scores) {
                           // The reply can come after this screen is gone, so the reference is
                           // tested before use.
                           if (self) self->OnScores(load, scores);
                         });
    co_await engine::Until([this] { return replied_; });
  }
  // Without a platform this is reached with no wait and no entries: the board opens empty and
  // onLeaderboardLoaded is still raised.
  BuildRows();
  if (boardCanvas) boardCanvas->SetEnabled(true);
  SetShown(loadingCue, false);
  onLeaderboardLoaded.Invoke();
}

void RewardsLeaderboard::OnScores(std::uint64_t load, const std::vector<std::shared_ptr<engine::IScore>>& scores) {
  // With load_ at 2, a late reply to load 1 stops here, before it can add entries or end the wait
  // of the current load.
  if (load != load_) return;
  for (const std::shared_ptr<engine::IScore>& score : scores) {
    if (score && score->value() > 0) {
      leaderboardEntries.push_back({Drennic::ScoreUserName(*score), score->rank(), Saturated(score->value())});
    }
  }
  // A reply holding only null scores or values of 0 and below leaves this false, yet replied_
  // still turns true so that LoadBoard can finish.
  leaderboardLoaded = !leaderboardEntries.empty();
  replied_ = true;
}

void RewardsLeaderboard::ClearLeaderboardScores(bool enableCanvasOnFinish) {
  SetShown(loadingCue, true);
  if (boardCanvas) boardCanvas->SetEnabled(false);
  leaderboardEntries.clear();
  if (leaderboardEntryContainer) DestroyActiveChildren(leaderboardEntryContainer->transform());
  leaderboardLoaded = false;
  if (boardCanvas) boardCanvas->SetEnabled(enableCanvasOnFinish);
}

void RewardsLeaderboard::BuildRows() {
  if (!leaderboardEntryStamp || !leaderboardEntryContainer) return;
  for (std::size_t position = 0; position < leaderboardEntries.size(); ++position) {
    if (leaderboardEntries[position].value > 0) BuildRow(position, leaderboardEntries[position]);
  }
}

void RewardsLeaderboard::BuildRow(std::size_t position, const SolvaneGames::Rewards::LeaderboardEntry& entry) {
  engine::SceneObject& row = engine::Instantiate(leaderboardEntryStamp, leaderboardEntryContainer->transform());
  row.transform().SetLocalScale(engine::Vector3(1.0f));
  if (const engine::Ref<SolvaneGames::LeaderboardEntry> fields = row.GetComponent<SolvaneGames::LeaderboardEntry>()) {
    // The highlight follows the position in the list, not the rank. A negative setting is raised
    // to 0 before the cast, which would otherwise turn -1 into a huge count and highlight every
    // row.
    const bool highlighted = position < static_cast<std::size_t>(std::max(topScoresToHighlight, 0));
    if (fields->topMarker) fields->topMarker->SetEnabled(highlighted);
    if (highlighted) {
      if (fields->topMarker) fields->topMarker->color = engine::Color::White();
      // Makes the rank digits fully transparent for the places that get an icon; the else branch
      // below turns them white again. With the default of 10, positions 0 to 2 take icons and
      // their own colours, 3 to 9 share nthPlaceColor, and later rows keep the stamp's colours.
      Colour(fields->rankField, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
      if (position < 3) {
        const std::string* icons[] = {&firstPlaceIcon, &secondPlaceIcon, &thirdPlaceIcon};
        const engine::Color* colors[] = {&firstPlaceColor, &secondPlaceColor, &thirdPlaceColor};
        if (fields->topMarker) fields->topMarker->sprite = *icons[position];
        for (const engine::Ref<engine::RichTextLabel>& label : {fields->nameField, fields->scoreField}) {
          Colour(label, *colors[position]);
          if (label) label->fontMaterial = winnerMaterial;
        }
      } else {
        Colour(fields->rankField, engine::Color::White());
        if (fields->topMarker) fields->topMarker->color = nthPlaceColor;
        Colour(fields->nameField, nthPlaceColor);
        Colour(fields->scoreField, nthPlaceColor);
      }
    }
    SetLabel(fields->rankField, engine::ToText(entry.rank, "N0"));
    SetLabel(fields->nameField, entry.name);
    SetLabel(fields->scoreField, engine::ToText(entry.value, "N0"));
  }
  // The stamp may be inactive, so its copy is activated once filled. ClearLeaderboardScores
  // removes active children only: a row left inactive would outlive the next load.
  row.SetActive(true);
}
