/*
 * Connects the leaderboard's scene objects with the user manager, which is asked to do the
 * loading, clearing and posting. The panel hands its references over on waking; after that,
 * enabling it, clicking the button or calling SaveScore just forwards a request. Each component
 * looks the manager up once on waking, and without one its requests do nothing.
 */
#include "game/leaderboard/leaderboard_fields.h"

#include "engine/core/find.h"
#include "engine/ui/button.h"
#include "game/managers/user_manager.h"

void LeaderboardFields::Awake() {
  userManager = engine::FindObjectOfType<UserManager>();
  if (!userManager) return;
  // These assignments replace what another panel handed over earlier, so the panel that woke last
  // wins.
  userManager->loadingText = loadingText;
  userManager->SetLeaderboardEntryContainer(leaderboardEntryContainer);
  userManager->LeaderboardEntryStamp = leaderboardEntryStamp;
  userManager->firstPlaceIcon = firstPlaceIcon;
  userManager->secondPlaceIcon = secondPlaceIcon;
  userManager->thirdPlaceIcon = thirdPlaceIcon;
  userManager->leaderboardFields = *this;
}

void LeaderboardFields::OnEnable() {
  if (!userManager) return;
  // Clearing comes before the load request, so it cannot remove rows which that request adds.
  userManager->ClearLeaderboardScores();
  if (loadLeadersOnEnable) userManager->GetLeaderboardsScores(0.0f);
}

void LeaderboardButton::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("OnButtonClick", &LeaderboardButton::OnButtonClick);
}

void LeaderboardButton::Awake() {
  userManager = engine::FindObjectOfType<UserManager>();
  if (const engine::Ref<engine::Button> button = GetComponent<engine::Button>()) {
    button->onClick.AddListener(*this, &LeaderboardButton::OnButtonClick);
  }
}

void LeaderboardButton::OnButtonClick() {
  if (userManager) userManager->GetLeaderboardsScores(loadDelay);
}

void SaveLeaderboardScore::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("SaveScore", &SaveLeaderboardScore::SaveScore);
}

void SaveLeaderboardScore::Awake() { userManager = engine::FindObjectOfType<UserManager>(); }

void SaveLeaderboardScore::SaveScore() {
  if (userManager) userManager->LeaderboardsPost();
}
