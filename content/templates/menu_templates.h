#pragma once

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace content {

// The templates the main menu opens and fills.
struct MenuTemplates {
  engine::Ref<engine::SceneObject> bettingPanel;
  engine::Ref<engine::SceneObject> leaderboardRow;
};

MenuTemplates CreateMenuTemplates();

// The slot betting panel: five bet toggles in a group, the pay-lines drop-down (1 to 20 lines) and
// the play button, which caches the bet and then asks for the game scene.
void BuildBettingPanel(engine::SceneObject& root);
// One leaderboard row: its top marker, rank, name and score.
void BuildLeaderboardRow(engine::SceneObject& root);
// The main menu: its canvas with the fade, the start and continue buttons, the leaderboard panel
// whose rows it shows, and the settings panel (closed).
void BuildMainMenu(engine::SceneObject& root, const MenuTemplates& templates);

}  // namespace content
