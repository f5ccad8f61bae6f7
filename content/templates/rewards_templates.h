#pragma once

#include "content/scenes/deployment.h"
#include "content/templates/menu_templates.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace SolvaneGames::Managers {
class UIManager;
}

namespace content {

// The rewards screens the UI manager opens.
struct RewardsTemplates {
  engine::Ref<engine::SceneObject> leaderboard;
  engine::Ref<engine::SceneObject> onboarding;
};

// Also names the layer and the tag of the controls whose use counts as activity.
RewardsTemplates CreateRewardsTemplates(const MenuTemplates& menus);
void UseRewardsTemplates(SolvaneGames::Managers::UIManager& uiManager, const RewardsTemplates& templates);

// The rewards client, on the persistent object beside the profile.
void BuildRewardsClient(engine::SceneObject& root, const RewardsDeployment& deployment);
// The main menu's reward points with the buttons that open the rewards screens, and the check
// that shows the onboarding to a player who has not answered yet.
void BuildRewardsDisplay(engine::SceneObject& menuRoot);
// The rewards leaderboard: its board with the menu's row template, the loading cue and a close
// button.
void BuildRewardsLeaderboard(engine::SceneObject& root, const MenuTemplates& menus);
// The onboarding screen: it slides in; opting in or out, or closing, takes it away.
void BuildRewardsOnboarding(engine::SceneObject& root);

}  // namespace content
