// The leaderboard rows.
#include <string>

#include "backend/drennic_manager.h"
#include "backend/social/drennic_platform.h"
#include "backend/social/score.h"
#include "engine/core/instantiate.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/math/color.h"
#include "engine/text/number_format.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/leaderboard/leaderboard_fields.h"
#include "game/managers/user_manager.h"
#include "game/menus/leaderboard_entry.h"
#include "game/ui_helpers.h"

namespace {

void SetText(const engine::Ref<engine::RichTextLabel>& label, std::string text) {
  if (label) label->text = std::move(text);
}

}  // namespace

void UserManager::GetLeaderboardsScores(float delay) { StartRoutine(LoadLeaderboardAfter(delay)); }

engine::Routine UserManager::LoadLeaderboardAfter(float delay) {
  co_await engine::RealSeconds(delay);
  // The board id and row count are read after the wait, so a change made during the delay still
  // takes effect.
  Drennic::DrennicManager::platform()->LoadScores(
      leaderboardId, 1, RowsToDisplay,
      [self = engine::Ref(*this)](const std::vector<std::shared_ptr<engine::IScore>>& scores) {
        if (self) self->ShowLeaderboardScores(scores);
      });
}

// The container and template belong to the screen that handed them over; a reply that comes
// after that screen is gone builds nothing.
void UserManager::ShowLeaderboardScores(const std::vector<std::shared_ptr<engine::IScore>>& scores) {
  if (scores.empty()) return;
  // ShowLeaderboardRow uses all three without testing them, so this check has to stay ahead of the
  // loop.
  if (!leaderboardEntryContainer || !leaderboardEntryContainer->transform().parent() || !LeaderboardEntryStamp) return;
  for (std::size_t position = 0; position < scores.size(); ++position) {
    // The position counts skipped scores too: with values 50, 0 and 20, the last one keeps
    // position 2 and gets the third-place icon.
    if (scores[position] && scores[position]->value() > 0) ShowLeaderboardRow(position, *scores[position]);
  }
  // Raised once after the loop, even when no score was above 0 and no row was added.
  eventLeaderboardLoaded.Raise();
}

void UserManager::ShowLeaderboardRow(std::size_t position, const engine::IScore& score) {
  engine::SceneObject& row = engine::Instantiate(LeaderboardEntryStamp, leaderboardEntryContainer->transform());
  // Gives the row a local scale of 1, whatever the template or the new parent left it with.
  row.transform().SetLocalScale(engine::Vector3(1.0f));
  const engine::Ref<engine::RectTransform> area =
      leaderboardEntryContainer->transform().parent()->sceneObject().GetComponent<engine::RectTransform>();
  const engine::Ref<engine::RectTransform> rowArea = row.GetComponent<engine::RectTransform>();
  // Shares the height of the container's parent among the rows: 700 units with RowsToDisplay at 7
  // give 100 each. The test above 0 prevents a division by zero.
  if (area && rowArea && RowsToDisplay > 0) {
    rowArea->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                       area->rect().height / static_cast<float>(RowsToDisplay));
  }
  if (const engine::Ref<SolvaneGames::LeaderboardEntry> entry = row.GetComponent<SolvaneGames::LeaderboardEntry>()) {
    // The clamp must come before the cast: -1 as std::size_t would be huge and highlight every
    // row. With 3, positions 0 to 2 are highlighted.
    const bool highlighted = position < static_cast<std::size_t>(std::max(topScoresToHighlight, 0));
    if (entry->topMarker) {
      entry->topMarker->SetEnabled(highlighted);
      const std::string* icons[] = {&firstPlaceIcon, &secondPlaceIcon, &thirdPlaceIcon};
      // There are three icons but the highlight count may be larger. With 5, positions 3 and 4
      // show the marker with the template's own sprite, and get a white rank below.
      if (highlighted && position < std::size(icons)) {
        entry->topMarker->sprite = *icons[position];
        entry->topMarker->color = engine::Color::White();
      }
    }
    if (highlighted && position >= 3 && entry->rankField) entry->rankField->color = engine::Color::White();
    SetText(entry->rankField, engine::ToText(score.rank(), "N0"));
    SetText(entry->nameField, Drennic::ScoreUserName(score));
    SetText(entry->scoreField, engine::ToText(score.value(), "N0"));
  }
  // Activated last, so the row appears with its size and texts already set.
  row.SetActive(true);
}

void UserManager::ClearLeaderboardScores() {
  // Works on the registered panel's container, which need not be the leaderboardEntryContainer
  // that new rows are added to.
  if (!leaderboardFields || !leaderboardFields->leaderboardEntryContainer) return;
  DestroyActiveChildren(leaderboardFields->leaderboardEntryContainer->transform());
}
